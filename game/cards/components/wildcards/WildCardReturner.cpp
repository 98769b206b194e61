/*
 * Reads IsMerged before the base return runs, then hides an unmerged card only if its place is the
 * wild card slot.
 */
#include "game/cards/components/wildcards/WildCardReturner.h"

#include "game/cards/Card.h"

namespace Cards::CardComponents::WildCards {

void WildCardReturner::ReturnBackToInit() {
    const bool wasMerged = _myCard->IsMerged;
    CardReturner::ReturnBackToInit();
    if (!wasMerged && _myCard->ThisCardPlace == CardPlace::WildCardSlot) _myCard->Hide();
}

}  // namespace Cards::CardComponents::WildCards
