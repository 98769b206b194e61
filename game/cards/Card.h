#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/tween/TweenHandle.h"
#include "game/cards/CardEditorType.h"
#include "game/cards/CardPlace.h"

namespace engine {
class BoxCollider;
class QuadRenderer;
class SceneObject;
class Transform;
}  // namespace engine

namespace Cards::Events {
class CardInternalEvents;
}

namespace Cards::CardComponents::Interfaces {
class ICardOpenClose;
class ICardCreator;
class ICardLoader;
class ICardDropper;
class ICardGlow;
class ICardComplete;
class ICardToCoinConverter;
class ICardEditorCardFinder;
class ICardReturner;
class ICardFace;
}  // namespace Cards::CardComponents::Interfaces

namespace Cards {

class HandSlot;

// One card of a level, wherever it lies: table, deck, hand slot or wild card slot. It holds the
// card's identity, place, covers, resting pose and ice; what differs between kinds of card lives
// in the behaviour components on the same object, and the card forwards to them.
class Card : public engine::Component {
public:
    // A resting card lies at z = LayerZ * LayerZPadding: a higher layer is nearer the viewer.
    static constexpr float LayerZPadding = -0.3f;
    // Local z of a card the player is dragging (100 layers up).
    static constexpr float PickedZ = -30.000002f;
    static constexpr const char* HandSlotTag = "HandSlot";
    static constexpr const char* DiscardSlotTag = "DiscardSlot";
    static constexpr const char* CardTag = "Card";
    static constexpr const char* DeckTag = "Deck";
    static constexpr float MergePopAnimHalfLife = 0.08f;
    static constexpr float DeliverDoMoveDuration = 1.0f;
    static constexpr float DeliverDoRotateDuration = 1.5f;
    // The orientation of a card while it is dragged.
    static inline const glm::vec3 PickedEulRot{0.0f};
    static constexpr const char* DissolveAmountShaderVar = engine::Material::DissolveAmount;

    // --- identity and state
    Cards::CardEditorType CardEditorType = Cards::CardEditorType::None;  // as chosen for the level
    int InstanceID = 0;
    int TypeID = 0;
    bool IsClosed = false;
    bool IsMerged = false;   // a card has merged into this wild card
    int FrozenCount = 0;     // 0, 1 or 2 layers of ice
    int LayerZ = 0;
    glm::vec3 InitPos{0.0f};  // resting world position
    glm::vec3 InitRot{0.0f};  // resting Euler angles, degrees
    CardPlace ThisCardPlace = CardPlace::InTable;
    engine::Ref<HandSlot> MyHandSlot;
    // The cards lying on this one; only ever cards of a higher layer.
    std::vector<engine::Ref<Card>> CardsAbove;
    bool IsEditorSelected = false;
    bool IsEditorInstantiated = false;
    bool IsCardReadyAndSet = false;  // the deal has finished for this card

    // --- parts of the card object, found when it is created
    engine::Transform* MyTransform = nullptr;
    engine::QuadRenderer* MyMeshRenderer = nullptr;
    Events::CardInternalEvents* InternalEvents = nullptr;
    engine::BoxCollider* MyBoxCollider = nullptr;
    CardComponents::Interfaces::ICardEditorCardFinder* CardEditorCardFinder = nullptr;
    CardComponents::Interfaces::ICardCreator* CardCreator = nullptr;
    CardComponents::Interfaces::ICardLoader* MyCardLoader = nullptr;

    // --- authored on the template
    int CardCoinValue = 10;
    engine::Material DefaultMaterial;
    engine::TexturePtr DefaultTexture;
    engine::Ref<engine::SceneObject> IceBelow;
    engine::Ref<engine::SceneObject> IceAbove;

    // --- forwarded to the behaviour components
    void OpenCard();
    void OpenCardNoRotationForCreating();
    void OpenDeckCard(const glm::vec3& deckOpenCardPos, int layerZ);
    void CloseCard();
    void CloseCardNoRotation();
    void CloseDeckCard();
    void ReturnBackToInit();
    void SetCurrentAsInitTrans();
    void DropThisCard();
    void PutCardInHandSlot(HandSlot* thisHandSlot);
    void CreateSpecificCard(int typeID, CardPlace cardPlace, bool isClosed, int layerZ);
    void CreateSpecificCard(int typeID, HandSlot* thisHandSlot, CardPlace cardPlace, bool isClosed, int layerZ);
    float ConvertToCoin();
    // Only when not glowing yet.
    void GlowYellow();
    // Only when glowing.
    void StopGlow();

    // --- the card's own operations
    // Takes type and face from the active catalogue; a 2048 completes at once. A type the
    // catalogue lacks is logged and changes nothing.
    void SetCardType(int typeID);
    void SetOpen();
    void SetClosed();
    // Moves the card to the layer's depth and takes its position as the resting one.
    void SetLayerZ(int layerZ);
    void LoadLayerZ(int layerZ);
    // 0 clears, 1 freezes, more freezes twice; a negative count changes nothing.
    void SetFrozenCount(int frozenCount);
    void SetFrozen();
    void SetDoubleFrozen();
    void ClearFrozen();
    void BreakFrozen();
    bool GetIsInputLocked() const { return FrozenCount > 0 || _isInputLocked; }
    void SetInputLocked(bool isInputLocked) { _isInputLocked = isInputLocked; }
    void SetMerged() { IsMerged = true; }
    // Into the deck without any notice.
    void SetIsInDeck() { ThisCardPlace = CardPlace::InDeck; }
    // Switch the face renderer off or on; the card keeps its place.
    void Hide();
    void Show();
    // Raises the notice of the old place, then the one of the new place; the place is already
    // set when listeners run.
    void ChangeCardPlaceTo(CardPlace newCardPlace);
    // Leaves play (once) and destroys the card object.
    void DestroyThisCard();
    // The target of a merge bounces.
    void DoMergePop();
    // First step of the deal: the card waits at the dealing point, turned on its edge.
    void MoveToDeliverDeck(const glm::vec3& cardStartPointPos);
    // Second step: it flies to its resting pose.
    void DeliverCardsFromDeck();
    void SendToPosKeepingLayer(const glm::vec3& toPos);
    glm::vec3 GetInitPosForLevelSave() const;
    glm::vec3 GetInitRotForLevelSave() const;
    void SetInitPos(const glm::vec3& v) { InitPos = v; }
    void SetInitRot(const glm::vec3& v) { InitRot = v; }
    int GetCardCoinValue() const { return CardCoinValue; }
    // The deal has ended: work out the covers (not in the deck), then the card is ready.
    void OnCardDeliveringFinished();
    // A card left the table: drop it from the covers and open once nothing covers this card.
    void OnCardRemovedFromTable(Card* card);
    void DissolveCard();
    const engine::TexturePtr& GetCardTexture() const { return _cardTexture; }
    bool IsGlowing() const { return _isGlowing; }

    // --- level editing
    void LoadIsEditorInstantiated(bool isEditorInstantiated) { IsEditorInstantiated = isEditorInstantiated; }
    void EditorInstantiate() { IsEditorInstantiated = true; }
    void SetCardEditorType(Cards::CardEditorType cardEditorType);
    void SetCardTypeID(int typeID);

protected:
    // Takes the instance id and finds the card's parts and behaviour components.
    void OnCreate() override;
    // Listens for cards leaving the table and for the end of the deal while active.
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();
    void ShowIce(bool below, bool above);

    engine::TexturePtr _cardTexture;
    bool _isGlowing = false;
    engine::TweenHandle _mergePopSeqInstance;
    glm::vec3 _restingScale{1.0f};  // the size a merge pop starts from and returns to
    bool _isInputLocked = false;
    CardComponents::Interfaces::ICardComplete* _myCardComplete = nullptr;
    CardComponents::Interfaces::ICardDropper* _myCardDropper = nullptr;
    CardComponents::Interfaces::ICardToCoinConverter* _myCardToCoinConverter = nullptr;
    CardComponents::Interfaces::ICardGlow* _myCardGlow = nullptr;
    CardComponents::Interfaces::ICardOpenClose* _myCardOpenClose = nullptr;
    CardComponents::Interfaces::ICardReturner* _myCardReturner = nullptr;
    const CardComponents::Interfaces::ICardFace* _myCardFace = nullptr;
};

}  // namespace Cards
