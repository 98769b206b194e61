/*
 * Implements a card as a hub: it keeps its own state here and passes kind-specific work to
 * behaviour components found in OnCreate. SetCardType gives the card its type and face from the
 * active catalogue and completes a 2048 on the spot. ChangeCardPlaceTo is the path by which a card
 * leaves one place for another, and its notices drive both the other cards and the card manager.
 * While active, each card listens for table cards being used, which uncovers it, and for the end
 * of the deal, which makes it ready. The deal itself takes two calls, MoveToDeliverDeck and then
 * DeliverCardsFromDeck.
 */
#include "game/cards/Card.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/QuadRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/cards/CardList.h"
#include "game/cards/HandSlot.h"
#include "game/cards/components/interfaces/ICardComplete.h"
#include "game/cards/components/interfaces/ICardCreator.h"
#include "game/cards/components/interfaces/ICardDropper.h"
#include "game/cards/components/interfaces/ICardEditorCardFinder.h"
#include "game/cards/components/interfaces/ICardFace.h"
#include "game/cards/components/interfaces/ICardGlow.h"
#include "game/cards/components/interfaces/ICardLoader.h"
#include "game/cards/components/interfaces/ICardOpenClose.h"
#include "game/cards/components/interfaces/ICardReturner.h"
#include "game/cards/components/interfaces/ICardToCoinConverter.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardInternalEvents.h"
#include "game/core/events/CardManagerEvents.h"

namespace Cards {

using namespace CardComponents::Interfaces;
using Events::CardEvents;

// The lookups must come before SetCardType, which reads the face, renderer and completion
// components. MyTransform is used without a null check by the depth, deal and pop methods, so none
// of them may run before this.
void Card::OnCreate() {
    InstanceID = GetObject().GetInstanceId();
    MyTransform = &GetTransform();
    MyBoxCollider = GetComponent<engine::BoxCollider>();
    InternalEvents = GetComponent<Events::CardInternalEvents>();
    MyMeshRenderer = GetComponent<engine::QuadRenderer>();
    CardEditorCardFinder = GetComponent<ICardEditorCardFinder>();
    CardCreator = GetComponent<ICardCreator>();
    MyCardLoader = GetComponent<ICardLoader>();
    _myCardComplete = GetComponent<ICardComplete>();
    _myCardDropper = GetComponent<ICardDropper>();
    _myCardToCoinConverter = GetComponent<ICardToCoinConverter>();
    _myCardGlow = GetComponent<ICardGlow>();
    _myCardOpenClose = GetComponent<ICardOpenClose>();
    _myCardReturner = GetComponent<ICardReturner>();
    _myCardFace = GetComponent<ICardFace>();
    // A card placed by hand in a scene already names its type.
    if (TypeID > 0) SetCardType(TypeID);
}

void Card::OnActivate() { RegisterEvents(); }

void Card::OnDeactivate() { UnRegisterEvents(); }

// Each listener added here needs its match in UnRegisterEvents, so that an inactive card no longer
// reacts to cards leaving the table or to the end of the deal.
void Card::RegisterEvents() {
    CardEvents::OnCardUsedFromTable.AddListener(this, &Card::OnCardRemovedFromTable);
    Events::CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &Card::OnCardDeliveringFinished);
}

void Card::UnRegisterEvents() {
    CardEvents::OnCardUsedFromTable.RemoveListener(this, &Card::OnCardRemovedFromTable);
    Events::CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &Card::OnCardDeliveringFinished);
}

// --- forwarded

void Card::OpenCard() {
    // A behaviour component is optional: on a card without one, this forwarder and those below
    // quietly do nothing.
    if (_myCardOpenClose) _myCardOpenClose->OpenCard();
}

void Card::OpenCardNoRotationForCreating() {
    if (_myCardOpenClose) _myCardOpenClose->OpenCardNoRotation();
}

void Card::OpenDeckCard(const glm::vec3& deckOpenCardPos, int layerZ) {
    if (_myCardOpenClose) _myCardOpenClose->OpenDeckCard(deckOpenCardPos, layerZ);
}

void Card::CloseCard() {
    if (_myCardOpenClose) _myCardOpenClose->CloseCard();
}

void Card::CloseCardNoRotation() {
    if (_myCardOpenClose) _myCardOpenClose->CloseCardNoRotation();
}

void Card::CloseDeckCard() {
    if (_myCardOpenClose) _myCardOpenClose->CloseDeckCard();
}

void Card::ReturnBackToInit() {
    if (_myCardReturner) _myCardReturner->ReturnBackToInit();
}

void Card::SetCurrentAsInitTrans() {
    if (_myCardReturner) _myCardReturner->SetCurrentAsInitTrans();
}

void Card::DropThisCard() {
    if (_myCardDropper) _myCardDropper->DropThisCard();
}

void Card::PutCardInHandSlot(HandSlot* thisHandSlot) {
    if (_myCardDropper) _myCardDropper->PutCardInHandSlot(thisHandSlot);
}

void Card::CreateSpecificCard(int typeID, CardPlace cardPlace, bool isClosed, int layerZ) {
    if (CardCreator) CardCreator->CreateSpecificCard(typeID, cardPlace, isClosed, layerZ);
}

void Card::CreateSpecificCard(int typeID, HandSlot* thisHandSlot, CardPlace cardPlace, bool isClosed, int layerZ) {
    if (CardCreator) CardCreator->CreateSpecificCard(typeID, thisHandSlot, cardPlace, isClosed, layerZ);
}

// A card without a converter is worth 0, whatever its CardCoinValue.
float Card::ConvertToCoin() { return _myCardToCoinConverter ? _myCardToCoinConverter->ConvertToCoin() : 0.0f; }

void Card::GlowYellow() {
    // The flag lets repeated calls through only once, and it is set even when there is no glow
    // component, so IsGlowing tells what was asked for, not what is drawn.
    if (_isGlowing) return;
    _isGlowing = true;
    if (_myCardGlow) _myCardGlow->GlowYellow();
}

void Card::StopGlow() {
    if (!_isGlowing) return;
    _isGlowing = false;
    if (_myCardGlow) _myCardGlow->StopGlow();
}

// --- type and face

void Card::SetCardType(int typeID) {
    const CardList* list = CardList::Instance;
    // The check comes before the indexing below. With 17 entries, types 0 to 16 pass; 17 or -1 is
    // logged and leaves type, face and place as they were.
    if (!list || !list->HasType(typeID)) {
        engine::Log::Error("Card " + std::to_string(InstanceID) + ": the card type catalogue has no type " +
                           std::to_string(typeID) + "; the card keeps type " + std::to_string(TypeID));
        return;
    }
    const CardType& entry = list->CardTypes[typeID];
    TypeID = entry.TypeID;
    CardEditorType = static_cast<Cards::CardEditorType>(entry.TypeID);
    // A face component has the last word on the texture and gets the catalogue's one to work from;
    // without it the catalogue's texture is used directly.
    _cardTexture = _myCardFace ? _myCardFace->FaceFor(TypeID, entry.CardTexture) : entry.CardTexture;
    if (MyMeshRenderer) MyMeshRenderer->GetMaterial().MainTexture = _cardTexture;
    // Only the 2048 goes on from here. Its notice comes first, while the card still holds its
    // slot; then the hand slot is emptied, and completion runs last. So a merge of two 1024 cards
    // that sets type 11 finishes the card within this same call.
    if (TypeID != CardList::Card2048ID) return;
    CardEvents::OnPreCardComplete.Invoke(this);
    if (HandSlot* slot = MyHandSlot.Get(); slot && ThisCardPlace == CardPlace::InHand) slot->Empty();
    if (_myCardComplete) _myCardComplete->CompleteThisCard();
}

void Card::SetCardEditorType(Cards::CardEditorType cardEditorType) {
    // None is stored as type 0 without consulting the catalogue, and the creator then supplies the
    // random-card texture. The other values are catalogue types and take the normal path, so
    // choosing C2048 here also completes the card.
    if (cardEditorType == Cards::CardEditorType::None) {
        SetCardTypeID(0);
        if (CardCreator) CardCreator->SetRandomTextureEditor();
        return;
    }
    SetCardType(static_cast<int>(cardEditorType));
}

// Sets the two type fields together and nothing else: no face change, no catalogue check and no
// completion.
void Card::SetCardTypeID(int typeID) {
    TypeID = typeID;
    CardEditorType = static_cast<Cards::CardEditorType>(typeID);
}

// --- face up, face down

void Card::SetOpen() {
    // The state changes before the notice, so listeners already see an open card. The card manager
    // adds it to its open cards on this event.
    IsClosed = false;
    CardEvents::OnCardOpened.Invoke(this);
    // A frozen card is announced as opened only after the deal, because IsCardReadyAndSet stays
    // false until OnCardDeliveringFinished.
    if (FrozenCount > 0 && IsCardReadyAndSet) CardEvents::OnFrozenCardOpened.Invoke(this);
}

void Card::SetClosed() {
    IsClosed = true;
    CardEvents::OnCardClosed.Invoke(this);
}

// Only the face renderer is switched; the ice objects, the collider and the card's state are left
// alone.
void Card::Hide() {
    if (MyMeshRenderer) MyMeshRenderer->SetEnabled(false);
}

void Card::Show() {
    if (MyMeshRenderer) MyMeshRenderer->SetEnabled(true);
}

// --- depth and pose

void Card::SetLayerZ(int layerZ) {
    LayerZ = layerZ;
    // Layer 3 gives z = 3 * -0.3 = -0.9. The resting position is read back after the move, so it
    // includes the new depth, and any x and y the card has at this moment become its resting ones.
    CorvaneExtensionMethods::ChangeZ(*MyTransform, static_cast<float>(layerZ) * LayerZPadding);
    InitPos = MyTransform->Position();
}

// Stores the number only; neither the transform nor InitPos follows, unlike SetLayerZ.
void Card::LoadLayerZ(int layerZ) { LayerZ = layerZ; }

void Card::SendToPosKeepingLayer(const glm::vec3& toPos) {
    // The z of the target is dropped: a card at z = -0.9 sent to (2, 1, 5) ends at (2, 1, -0.9).
    MyTransform->SetPosition({toPos.x, toPos.y, MyTransform->Position().z});
}

glm::vec3 Card::GetInitPosForLevelSave() const { return MyTransform->Position(); }

glm::vec3 Card::GetInitRotForLevelSave() const { return MyTransform->EulerAngles(); }

// --- ice

void Card::SetFrozenCount(int frozenCount) {
    if (frozenCount < 0) return;
    if (frozenCount == 0) ClearFrozen();
    else if (frozenCount == 1) SetFrozen();
    else SetDoubleFrozen();
}

void Card::SetFrozen() {
    FrozenCount = 1;
    ShowIce(true, false);
}

void Card::SetDoubleFrozen() {
    FrozenCount = 2;
    ShowIce(true, true);
}

void Card::ClearFrozen() {
    FrozenCount = 0;
    ShowIce(false, false);
}

// Takes off one layer: 2 becomes 1, 1 becomes 0. On a card without ice the count would be -1,
// which SetFrozenCount ignores.
void Card::BreakFrozen() { SetFrozenCount(FrozenCount - 1); }

void Card::ShowIce(bool below, bool above) {
    // One layer shows only the lower ice, two show both. Either object may be absent, and the
    // count still holds.
    if (engine::SceneObject* ice = IceBelow.Get()) ice->SetActive(below);
    if (engine::SceneObject* ice = IceAbove.Get()) ice->SetActive(above);
}

// --- place

void Card::ChangeCardPlaceTo(CardPlace newCardPlace) {
    // A destroyed card has left play for good: it neither moves nor announces anything.
    if (ThisCardPlace == CardPlace::Destroyed) return;
    // The old place is handled first. From table, deck or wild card slot, the new place is stored
    // before the notice goes out; from a hand, the slot is emptied and there is no leaving notice.
    switch (ThisCardPlace) {
        case CardPlace::InTable:
            ThisCardPlace = newCardPlace;
            CardEvents::OnCardUsedFromTable.Invoke(this);
            break;
        case CardPlace::InDeck:
            ThisCardPlace = newCardPlace;
            CardEvents::OnCardUsedFromDeck.Invoke(this);
            break;
        case CardPlace::InHand:
            if (HandSlot* slot = MyHandSlot.Get()) slot->Empty();
            ThisCardPlace = newCardPlace;
            break;
        case CardPlace::WildCardSlot:
            ThisCardPlace = newCardPlace;
            CardEvents::OnCardUsedFromWildCardSlot.Invoke(this);
            break;
        case CardPlace::Destroyed:
            break;
    }
    // The arrival follows the departure: a table card being destroyed raises OnCardUsedFromTable
    // and then OnCardDestroyed. Arrivals other than destruction and a hand slot are silent.
    if (newCardPlace == CardPlace::Destroyed) {
        CardEvents::OnCardDestroyed.Invoke(this);
        if (InternalEvents) InternalEvents->OnDestroyed.Invoke();
    } else if (newCardPlace == CardPlace::InHand) {
        CardEvents::OnCardPutInHandSlot.Invoke(this);
    }
}

void Card::DestroyThisCard() {
    // The place changes while the object still exists, so listeners to OnCardDestroyed receive a
    // card they can still read and compare; the object is handed to the world for destruction
    // last.
    if (ThisCardPlace != CardPlace::Destroyed) ChangeCardPlaceTo(CardPlace::Destroyed);
    StopGlow();
    GetWorld().Destroy(GetObject());
}

// --- covers

void Card::OnCardRemovedFromTable(Card* card) {
    // A card that had no covers stops here; otherwise every uncovered card would be told to open
    // again whenever any card left the table.
    if (CardsAbove.empty()) return;
    std::erase_if(CardsAbove, [card](const engine::Ref<Card>& above) { return above == card; });
    // Cards destroyed in the same step no longer cover anything.
    if (std::any_of(CardsAbove.begin(), CardsAbove.end(), [](const engine::Ref<Card>& above) { return bool(above); }))
        return;
    // Reached once no living cover remains; the clear drops references to cards already gone. With
    // covers A and B, A leaving changes nothing visible, and B leaving opens this card. A deck
    // card stays as it is, since the deck decides when it opens.
    CardsAbove.clear();
    if (ThisCardPlace != CardPlace::InDeck) OpenCard();
}

void Card::OnCardDeliveringFinished() {
    if (ThisCardPlace != CardPlace::InDeck && CardEditorCardFinder) CardEditorCardFinder->RefreshCardsAboveList();
    // Set after the covers are refreshed, so a SetOpen during that refresh would not yet count as
    // a frozen card being opened.
    IsCardReadyAndSet = true;
}

// --- the deal and the merge pop

void Card::MoveToDeliverDeck(const glm::vec3& cardStartPointPos) {
    MyTransform->SetPosition(cardStartPointPos);
    // Cards leave the dealing point on their edge, tilted by how far they have to fly; a card
    // right above its place still gets a steep tilt rather than a division by zero.
    float dx = InitPos.x - cardStartPointPos.x;
    // The distance keeps its sign and is held to at least 0.1 in size: 3 gives a tilt of 30
    // degrees, 0.04 becomes 0.1 and gives 900, and exactly 0 becomes -0.1 and gives -900.
    if (dx > -0.1f && dx <= 0.0f) dx = -0.1f;
    else if (dx > 0.0f && dx < 0.1f) dx = 0.1f;
    MyTransform->SetEulerAngles({-90.0f, 0.0f, 90.0f / dx});
}

void Card::DeliverCardsFromDeck() {
    // Both tweens start together, but the turn lasts 1.5 s against 1 s for the move, so the card
    // is still turning for half a second after it arrives. InitPos and InitRot must be set before
    // this call.
    engine::Tweens::Move(*MyTransform, InitPos, DeliverDoMoveDuration);
    engine::Tweens::Rotate(*MyTransform, InitRot, DeliverDoRotateDuration);
}

void Card::DoMergePop() {
    // A pop on top of a running one would start from its enlarged size and end there for good.
    if (_mergePopSeqInstance.IsActive()) _mergePopSeqInstance.Kill();
    else _restingScale = MyTransform->LocalScale();
    const glm::vec3 scale = _restingScale;
    // Puts a card caught in mid-pop back to its resting size first. From scale 1 the pop then goes
    // to 1.1 and back, 0.08 s each way.
    MyTransform->SetLocalScale(scale);
    engine::Sequence& pop = engine::Tweens::NewSequence();
    pop.Append(engine::Tweens::Scale(*MyTransform, scale * 1.1f, MergePopAnimHalfLife));
    pop.Append(engine::Tweens::Scale(*MyTransform, scale, MergePopAnimHalfLife));
    _mergePopSeqInstance = pop;
}

void Card::DissolveCard() {
    if (!MyMeshRenderer) return;
    // The closures capture this local pointer instead of the card, so they reach the material
    // without going through the card's fields.
    engine::QuadRenderer* renderer = MyMeshRenderer;
    engine::Tweens::To<float>(
        *renderer, [renderer] { return renderer->GetMaterial().GetFloat(DissolveAmountShaderVar, 1.0f); },
        [renderer](const float& amount) { renderer->GetMaterial().SetFloat(DissolveAmountShaderVar, amount); }, 0.0f, 4.0f);
}

}  // namespace Cards
