/*
 * Copies the transform's position and Euler angles into the card's InitPos and InitRot and writes
 * them back on request, so the pose has to be recorded before it is restored.
 */
#include "game/cards/components/CardReturner.h"

#include "engine/core/World.h"
#include "game/cards/Card.h"

namespace Cards::CardComponents {

void CardReturner::OnCreate() { _myCard = GetComponent<Card>(); }

void CardReturner::SetCurrentAsInitTrans() {
    _myCard->InitPos = GetTransform().Position();
    _myCard->InitRot = GetTransform().EulerAngles();
}

void CardReturner::ReturnBackToInit() {
    GetTransform().SetPosition(_myCard->InitPos);
    GetTransform().SetEulerAngles(_myCard->InitRot);
}

}  // namespace Cards::CardComponents
