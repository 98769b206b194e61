#pragma once
#include "game/cards/components/CardLoader.h"

namespace Cards::CardComponents::BombCards {

class BombCardCounter;

// A bomb loads like a plain card and then takes its countdown from the record.
class BombCardLoader : public CardLoader {
public:
    void LoadCard(const LevelEditors::SavingSystem::CardData& cardData) override;

protected:
    // Takes the card and its counter.
    void OnCreate() override;

private:
    BombCardCounter* _bombCardCounter = nullptr;
};

}  // namespace Cards::CardComponents::BombCards
