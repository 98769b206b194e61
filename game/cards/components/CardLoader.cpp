/*
 * Restores a card from its level record. PlaceCard settles layer and pose first, then LoadCard
 * adds the type and the frozen count.
 */
#include "game/cards/components/CardLoader.h"

#include "engine/core/World.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/LevelData.h"

namespace Cards::CardComponents {

void CardLoader::OnCreate() { _myCard = GetComponent<Card>(); }

void CardLoader::PlaceCard(const LevelEditors::SavingSystem::CardData& cardData) {
    _myCard->LoadLayerZ(cardData.LayerZ);
    // Depth follows from the layer alone: layer 3 rests at three times LayerZPadding.
    _myCard->InitPos = {cardData.InitPos.x, cardData.InitPos.y, static_cast<float>(cardData.LayerZ) * Card::LayerZPadding};
    _myCard->InitRot = cardData.InitRot;
    _myCard->LoadIsEditorInstantiated(cardData.IsEditorInstantiated);
    // The transform is set from the resting pose, so the two agree from the start.
    GetTransform().SetPosition(_myCard->InitPos);
    GetTransform().SetEulerAngles(_myCard->InitRot);
}

void CardLoader::LoadCard(const LevelEditors::SavingSystem::CardData& cardData) {
    PlaceCard(cardData);
    // The wild flag outranks whatever type the record holds.
    _myCard->SetCardType(cardData.IsWildCard ? CardList::WildCardID : cardData.TypeID);
    _myCard->SetFrozenCount(cardData.FrozenCount);
}

}  // namespace Cards::CardComponents
