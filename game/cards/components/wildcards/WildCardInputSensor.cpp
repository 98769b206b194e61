/*
 * Reads IsMerged before the base handler runs, so whether the card is shown depends on its state
 * before the press.
 */
#include "game/cards/components/wildcards/WildCardInputSensor.h"

#include "game/cards/Card.h"

namespace Cards::CardComponents::WildCards {

void WildCardInputSensor::OnMouseDownOnMe() {
    const bool wasMerged = _myCard->IsMerged;
    CardInputSensor::OnMouseDownOnMe();
    if (!wasMerged && _myCard->ThisCardPlace == CardPlace::WildCardSlot) _myCard->Show();
}

}  // namespace Cards::CardComponents::WildCards
