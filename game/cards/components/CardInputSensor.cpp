/*
 * Turns pointer events on a card into a lift, slot highlights and a drop. OnPointerDown decides
 * whether the card is picked, and _isPicked carries that answer to the drag and the release, which
 * also ask Accepts again. The card's own notices go out before the table-wide ones on both press
 * and release. The search under the card is shared with CardDropper.
 */
#include "game/cards/components/CardInputSensor.h"

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlot.h"
#include "game/cards/components/CardDropper.h"
#include "game/core/InputManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardInternalEvents.h"
#include "game/core/events/CoreEvents.h"

namespace Cards::CardComponents {

using Core::Events::CoreEvents;
using Events::CardEvents;

void CardInputSensor::OnCreate() {
    _myCard = GetComponent<Card>();
    _myCardInternalEvents = GetComponent<Events::CardInternalEvents>();
    _myTransform = &GetTransform();
}

bool CardInputSensor::Accepts(bool needsOpen) const {
    const Core::InputManager* gate = Core::InputManager::Instance;
    // A missing input manager counts as a closed gate.
    if (!gate || !gate->CanInput() || !_myCard || _myCard->GetIsInputLocked()) return false;
    return !needsOpen || !_myCard->IsClosed;
}

void CardInputSensor::OnPointerDown() {
    // Assigned on every press, so a refused press also clears a pick left from before.
    _isPicked = Accepts(true);
    if (!_isPicked) return;
    // A card still turning over, lifting or flying onto the deck's spot gets there now, so the
    // finger has it to itself and it lands straight.
    engine::Tweens::CompleteTweensOf(GetObject());
    OnMouseDownOnMe();
    CoreEvents::OnMouseDownOnCard.Invoke(_myCard);
}

void CardInputSensor::OnMouseDownOnMe() {
    const glm::vec3 local = _myTransform->LocalPosition();
    // Only the depth changes; x and y stay where the card lay.
    _myTransform->SetLocalPosition({local.x, local.y, Card::PickedZ});
    _myTransform->SetEulerAngles(Card::PickedEulRot);
    if (_myCardInternalEvents) _myCardInternalEvents->OnMouseDownOnMe.Invoke();
}

void CardInputSensor::OnPointerDrag() {
    if (!_isPicked || !Accepts(false)) return;
    // Sent even when nothing is under the card: the 0 tells listeners that no slot should be lit.
    CardEvents::OnCardHoverOnObject.Invoke(HoveredSlotID());
}

int CardInputSensor::HoveredSlotID() const {
    // Hand slots win over a nearer discard slot; of several hand slots the nearest lights up.
    const glm::vec3 from = _myTransform->Position();
    const HandSlot* nearestSlot = nullptr;
    float nearestDistance = 0.0f;
    const DiscardSlot* discard = nullptr;
    for (engine::Transform* hit : CardDropper::BoxCastSearch(*_myCard)) {
        engine::SceneObject& object = hit->GetObject();
        if (object.Tag == HandSlotTag) {
            const HandSlot* slot = object.GetComponent<HandSlot>();
            const float distance = glm::distance(hit->Position(), from);
            // A tagged object without a HandSlot component is passed over, and a tie keeps the
            // slot found first.
            if (slot && (!nearestSlot || distance < nearestDistance)) {
                nearestSlot = slot;
                nearestDistance = distance;
            }
        } else if (object.Tag == DiscardSlotTag && !discard) {
            // Of several discard slots the first one hit is kept, without comparing distances.
            discard = object.GetComponent<DiscardSlot>();
        }
    }
    // With a hand slot 5 away and a discard slot 2 away, the hand slot's id is returned.
    if (nearestSlot) return nearestSlot->InstanceID;
    return discard ? discard->InstanceID : 0;
}

void CardInputSensor::OnPointerUp() {
    if (!_isPicked || !Accepts(true)) return;
    // Cleared before the drop, so another release without a new press does nothing.
    _isPicked = false;
    OnMouseUpOnMe();
    CoreEvents::OnMouseUpOnCard.Invoke(_myCard);
    // The drag is over, so 0 puts out the last highlight.
    if (CardEvents::OnCardHoverOnObject.ListenerCount() > 0) CardEvents::OnCardHoverOnObject.Invoke(0);
}

void CardInputSensor::OnMouseUpOnMe() {
    _myCard->DropThisCard();
    if (_myCardInternalEvents) _myCardInternalEvents->OnMouseUpOnMe.Invoke();
}

}  // namespace Cards::CardComponents
