/*
 * Decides what becomes of a released card. DropThisCard finds the nearest thing under it that is
 * not a card, and SearchAndDropOnSlots reads that object's tag to choose a hand slot, a discard
 * slot or the way back. A hand slot leads to PutCardInHandSlot, which fills an empty slot or hands
 * over to MergeTo. A refused drop ends in ReturnBackToInit, so the resting pose has to be up to
 * date whenever a card settles.
 */
#include "game/cards/components/CardDropper.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlot.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/VibrationManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardInternalEvents.h"

namespace Cards::CardComponents {

namespace {
constexpr float SweepDistance = 100.0f;
}

void CardDropper::OnCreate() { _myCard = GetComponent<Card>(); }

std::vector<engine::Transform*> CardDropper::BoxCastSearch(const Card& card) {
    std::vector<engine::Transform*> found;
    const engine::BoxCollider* collider = card.MyBoxCollider;
    if (!collider) return found;
    const engine::Transform& transform = *card.MyTransform;
    const glm::vec3 halfExtents = CorvaneExtensionMethods::GetWorldSizeOfBounds(*collider, transform);
    for (const engine::RaycastHit& hit : engine::Physics::BoxCastAll(collider->WorldCenter(), halfExtents, {0.0f, 0.0f, 1.0f},
                                                                     transform.Rotation(), SweepDistance)) {
        engine::Transform& hitTransform = hit.Collider->GetTransform();
        // The sweep starts inside the card's own box, so the card can hit itself and is left out
        // by comparing transforms.
        if (&hitTransform != &transform) found.push_back(&hitTransform);
    }
    return found;
}

engine::Transform* CardDropper::ClosestNonCard(const Card& card) {
    const glm::vec3 from = card.MyTransform->Position();
    engine::Transform* closest = nullptr;
    float closestDistance = 0.0f;
    for (engine::Transform* hit : BoxCastSearch(card)) {
        // A card lying in a hand slot must not hide that slot; a merge reaches the card later
        // through the slot's GetCurrentCard.
        if (hit->GetObject().Tag == Card::CardTag) continue;
        // The distance runs between the two positions in space, not along the sweep. A slot offset
        // by (3, 0, 4) is 5 away and loses to one straight behind at 4.5.
        const float distance = glm::distance(hit->Position(), from);
        if (!closest || distance < closestDistance) {
            closest = hit;
            closestDistance = distance;
        }
    }
    return closest;
}

void CardDropper::DropThisCard() {
    engine::Transform* closest = ClosestNonCard(*_myCard);
    if (!closest) {
        _myCard->ReturnBackToInit();
        return;
    }
    SearchAndDropOnSlots(*closest);
}

void CardDropper::SearchAndDropOnSlots(engine::Transform& closestFound) {
    engine::SceneObject& found = closestFound.GetObject();
    if (found.Tag == Card::HandSlotTag) {
        HandSlot* slot = found.GetComponent<HandSlot>();
        // The card's own slot is refused too: it is full with this very card, which would
        // otherwise be matched against itself.
        if (slot && !slot->GetIsLocked() && slot != _myCard->MyHandSlot.Get()) PutCardInHandSlot(slot);
        else _myCard->ReturnBackToInit();
    } else if (found.Tag == Card::DiscardSlotTag) {
        DiscardSlot* discard = found.GetComponent<DiscardSlot>();
        // The card is destroyed only once the discard slot has accepted it.
        if (discard && discard->Discard(_myCard)) _myCard->DestroyThisCard();
        else _myCard->ReturnBackToInit();
    } else {
        _myCard->ReturnBackToInit();
    }
}

void CardDropper::PutCardInHandSlot(HandSlot* thisHandSlot) {
    if (!thisHandSlot) {
        engine::Log::Error("Card " + std::to_string(_myCard->InstanceID) + " was put into no hand slot");
        _myCard->ReturnBackToInit();
        return;
    }
    if (thisHandSlot->GetIsFull()) {
        Card* target = thisHandSlot->GetCurrentCard();
        // A full slot takes a card of the same type, or any card when the one in it is wild. A 3
        // goes onto a 3 or a wild card, but returns from a 4.
        if (!target || target->GetIsInputLocked() ||
            (target->TypeID != _myCard->TypeID && target->TypeID != CardList::WildCardID)) {
            _myCard->ReturnBackToInit();
            return;
        }
        MergeTo(target);
        return;
    }
    _myCard->ChangeCardPlaceTo(CardPlace::InHand);
    thisHandSlot->InsertCard(_myCard);
    _myCard->MyHandSlot = thisHandSlot;
    _myCard->MyTransform->SetPosition(thisHandSlot->MyTransform->Position());
    _myCard->SetLayerZ(1);
    // Recorded after the move and the new layer, so that a later refused drop brings the card back
    // to this slot.
    _myCard->SetCurrentAsInitTrans();
    if (_myCard->InternalEvents) _myCard->InternalEvents->OnPutInHandSlot.Invoke();
}

void CardDropper::MergeTo(Card* card) {
    Card& dragged = *_myCard;
    Card& target = *card;
    // This has to come before the place changes, since the test needs to know where the dragged
    // card came from.
    if (HandSlot* own = dragged.MyHandSlot.Get(); own && dragged.ThisCardPlace == CardPlace::InHand) own->Empty();
    dragged.ChangeCardPlaceTo(target.ThisCardPlace);
    target.DoMergePop();

    // Remembered now, because SetCardType below overwrites the target's type while the choice of
    // notice still depends on the old one.
    const bool targetIsWild = target.TypeID == CardList::WildCardID;
    // The result is one type above the ordinary card of the pair: 3 on 3, 3 on wild and wild on 3
    // all give 4.
    int newTypeID = dragged.TypeID + 1;
    if (dragged.TypeID == CardList::WildCardID) {
        newTypeID = target.TypeID + 1;
    } else if (targetIsWild) {
        // Sent before SetMerged and the new type, so listeners still find a wild card as the
        // target.
        if (dragged.InternalEvents) dragged.InternalEvents->OnMergedTo.Invoke(&target);
        target.SetMerged();
    }
    // A 2048 completes in here, before the notices below.
    target.SetCardType(newTypeID);
    // For an ordinary target the notice waits until the new value is in place.
    if (!targetIsWild && dragged.InternalEvents) dragged.InternalEvents->OnMergedTo.Invoke(&target);
    if (target.InternalEvents) target.InternalEvents->OnMergedWith.Invoke(&dragged);
    Events::CardEvents::OnCardsMerged.Invoke(&dragged, &target);
    Core::VibrationManager::DoLightImpact();
    // Destroyed last, because the notices above still hand out a pointer to this card.
    dragged.DestroyThisCard();
}

}  // namespace Cards::CardComponents
