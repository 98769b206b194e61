#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardDropper.h"

namespace engine {
class Transform;
}

namespace Cards {
class Card;
class HandSlot;
}  // namespace Cards

namespace Cards::CardComponents {

// Lets go of a dragged card: into the hand slot, the discard slot or onto the card under it,
// or back to where it rests. Two cards of one value merge into one card of the next value.
class CardDropper : public engine::Component, public Interfaces::ICardDropper {
public:
    // Drops on the nearest slot under the card, or puts the card back.
    void DropThisCard() override;
    // Into an empty slot, merged with the card of a full one, or back.
    void PutCardInHandSlot(HandSlot* thisHandSlot) override;

    // What lies under the card's outline: its collider's box swept 100 units away from the
    // viewer, the card itself left out.
    static std::vector<engine::Transform*> BoxCastSearch(const Card& card);
    // Of what lies under the card, the object nearest to it that is not a card; null for none.
    static engine::Transform* ClosestNonCard(const Card& card);

protected:
    // Takes the card of its object.
    void OnCreate() override;
    // This card goes into the card of a hand slot, which rises one value.
    void MergeTo(Card* card);

    Card* _myCard = nullptr;

private:
    void SearchAndDropOnSlots(engine::Transform& closestFound);
};

}  // namespace Cards::CardComponents
