/*
 * Sets up a new card by a fixed series of calls on its Card, one method for each way a card is
 * made. Where a type is assigned it goes in first. The short forms record the resting pose and
 * then close the card, while the forms that take a layer settle face and layer first and record
 * the pose last.
 */
#include "game/cards/components/CardCreator.h"

#include "engine/platform/Random.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"

namespace Cards::CardComponents {

void CardCreator::OnCreate() { _myCard = GetComponent<Card>(); }

void CardCreator::SetFace(bool isClosed) {
    if (isClosed) _myCard->CloseCardNoRotation();
    else _myCard->OpenCardNoRotationForCreating();
}

void CardCreator::CreateSpecificCard(int typeID) {
    _myCard->SetCardType(typeID);
    _myCard->SetCurrentAsInitTrans();
    _myCard->CloseCardNoRotation();
}

void CardCreator::CreateSpecificCard(int typeID, CardPlace cardPlace, bool isClosed, int layerZ) {
    _myCard->SetCardType(typeID);
    _myCard->ThisCardPlace = cardPlace;
    SetFace(isClosed);
    _myCard->SetLayerZ(layerZ);
    _myCard->SetCurrentAsInitTrans();
}

void CardCreator::CreateSpecificCard(int typeID, HandSlot* thisHandSlot, CardPlace cardPlace, bool isClosed, int layerZ) {
    _myCard->SetCardType(typeID);
    // A hand card goes through its slot, so that slot and card know each other; for other places
    // setting the field is enough. The type is already set because a full slot compares it.
    if (cardPlace == CardPlace::InHand) _myCard->PutCardInHandSlot(thisHandSlot);
    else _myCard->ThisCardPlace = cardPlace;
    SetFace(isClosed);
    _myCard->SetLayerZ(layerZ);
    _myCard->SetCurrentAsInitTrans();
}

void CardCreator::CreateLoadedCard() {
    _myCard->SetCurrentAsInitTrans();
    _myCard->CloseCardNoRotation();
}

void CardCreator::CreateRandomCard() {
    // The upper bound is exclusive, so the + 1 lets RandomTypeMax itself be drawn.
    _myCard->SetCardType(engine::Random::Range(RandomTypeMin, RandomTypeMax + 1));
    _myCard->SetCurrentAsInitTrans();
    _myCard->CloseCardNoRotation();
}

void CardCreator::SetRandomTextureEditor() {
    _myCard->DefaultMaterial.MainTexture =
        CardList::Instance ? CardList::Instance->EditorRandomCardTexture : _myCard->DefaultTexture;
    if (_myCard->MyMeshRenderer) _myCard->MyMeshRenderer->GetMaterial() = _myCard->DefaultMaterial;
}

}  // namespace Cards::CardComponents
