#pragma once
#include "game/cards/components/CardLoader.h"

namespace Cards::CardComponents::AscendingDescendingCards {

// Ascending and descending cards lie where their record says and start on a random value from
// 2 to 1024; the record's type only chose the kind of card.
class CounterCardLoader : public CardLoader {
public:
    void LoadCard(const LevelEditors::SavingSystem::CardData& cardData) override;
};

}  // namespace Cards::CardComponents::AscendingDescendingCards
