#pragma once
#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardLoader.h"

namespace Cards {
class Card;
}

namespace Cards::CardComponents {

// Lays out a plain, wild or hammer card as its level record says.
class CardLoader : public engine::Component, public Interfaces::ICardLoader {
public:
    void LoadCard(const LevelEditors::SavingSystem::CardData& cardData) override;

protected:
    // Takes the card.
    void OnCreate() override;
    // Layer, resting pose and editor flag, and the card put into that pose; the record's z is
    // dropped for the layer's depth.
    void PlaceCard(const LevelEditors::SavingSystem::CardData& cardData);

    Card* _myCard = nullptr;
};

}  // namespace Cards::CardComponents
