#pragma once
#include "engine/core/Component.h"
#include "game/cards/CardList.h"
#include "game/cards/components/interfaces/ICardCreator.h"

namespace Cards {
class Card;
}

namespace Cards::CardComponents {

// Gives a new card its type, face, place, layer and resting pose.
class CardCreator : public engine::Component, public Interfaces::ICardCreator {
public:
    // Random level cards are 2 to 1024, never a 2048 that would complete at once.
    static constexpr int RandomTypeMin = 1;
    static constexpr int RandomTypeMax = CardList::LargestRestingID;

    // A closed card of the type, resting where it is (the deck's cards).
    void CreateSpecificCard(int typeID) override;
    void CreateSpecificCard(int typeID, CardPlace cardPlace, bool isClosed, int layerZ) override;
    void CreateSpecificCard(int typeID, HandSlot* thisHandSlot, CardPlace cardPlace, bool isClosed, int layerZ) override;
    // A card placed by its loader rests there, face down.
    void CreateLoadedCard() override;
    void CreateRandomCard() override;
    void SetRandomTextureEditor() override;

protected:
    // Takes the card.
    void OnCreate() override;

    Card* _myCard = nullptr;

private:
    void SetFace(bool isClosed);
};

}  // namespace Cards::CardComponents
