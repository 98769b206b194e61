#pragma once

namespace LevelEditors::SavingSystem {
struct CardData;
}

namespace Cards::CardComponents::Interfaces {

// Places a card as its level record says.
class ICardLoader {
public:
    virtual ~ICardLoader() = default;
    virtual void LoadCard(const LevelEditors::SavingSystem::CardData& cardData) = 0;
};

}  // namespace Cards::CardComponents::Interfaces
