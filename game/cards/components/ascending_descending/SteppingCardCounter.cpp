/*
 * Moves the card's TypeID by _step each time a card goes into a hand slot while this component is
 * active. The subclasses also call Step directly, which skips the checks made for the event.
 */
#include "game/cards/components/ascending_descending/SteppingCardCounter.h"

#include "engine/core/World.h"
#include "game/cards/Card.h"
#include "game/core/events/CardEvents.h"

namespace Cards::CardComponents::AscendingDescendingCards {

using Events::CardEvents;

void SteppingCardCounter::OnCreate() { _myCard = GetComponent<Card>(); }

void SteppingCardCounter::OnActivate() {
    CardEvents::OnCardPutInHandSlot.AddListener(this, &SteppingCardCounter::OnCardPutInHandSlot);
}

void SteppingCardCounter::OnDeactivate() {
    CardEvents::OnCardPutInHandSlot.RemoveListener(this, &SteppingCardCounter::OnCardPutInHandSlot);
}

void SteppingCardCounter::OnCardPutInHandSlot(Card* card) {
    // The card's own move into the hand does not step it; a null card counts as another card and
    // does.
    if (card && card->InstanceID == _myCard->InstanceID) return;
    if (_myCard->IsMerged || _myCard->ThisCardPlace == CardPlace::InHand) return;
    Step();
}

void SteppingCardCounter::Step() {
    int next = _myCard->TypeID + _step;
    // Stepping down from 1 gives 0, below the range, so the card jumps to HighestTypeID; one step
    // above that returns it to 1.
    if (next > HighestTypeID) next = LowestTypeID;
    else if (next < LowestTypeID) next = HighestTypeID;
    _myCard->SetCardType(next);
}

}  // namespace Cards::CardComponents::AscendingDescendingCards
