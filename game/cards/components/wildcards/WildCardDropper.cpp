/*
 * Decides where a released wild card ends up: a merged one takes the ordinary drop, while an
 * unmerged one either merges into a hand slot's card or returns to its resting pose.
 */
#include "game/cards/components/wildcards/WildCardDropper.h"

#include "engine/core/SceneObject.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/HandSlot.h"

namespace Cards::CardComponents::WildCards {

void WildCardDropper::DropThisCard() {
    if (_myCard->IsMerged) {
        CardDropper::DropThisCard();
        return;
    }
    engine::Transform* closest = ClosestNonCard(*_myCard);
    HandSlot* slot = closest && closest->GetObject().Tag == Card::HandSlotTag ? closest->GetObject().GetComponent<HandSlot>()
                                                                              : nullptr;
    // An empty slot, a locked one, or a nearest object without the hand slot tag gives no target,
    // so the release ends in ReturnBackToInit.
    Card* target = slot && slot->GetIsFull() && !slot->GetIsLocked() ? slot->GetCurrentCard() : nullptr;
    // Two wild cards would make a bomb card out of nothing: the second one goes back.
    if (target && !target->GetIsInputLocked() && target->TypeID != CardList::WildCardID) MergeTo(target);
    else _myCard->ReturnBackToInit();
}

}  // namespace Cards::CardComponents::WildCards
