#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Cards::CardComponents {
class CardGlow;
}
namespace Cards::CardComponents::BombCards {
class BombCounterLabel;
}

namespace Cards {

class Card;

// Holds one invisible wild card per wild card in the player's stock. A press shows the top one
// under the finger; dropped on a card in a hand slot it raises that card one value and is spent,
// dropped anywhere else it goes back and hides. With the stock empty the counter turns into an
// offer: a press then plays an advertisement for one more.
class WildCardSlot : public engine::Component {
public:
    static constexpr int SpawnedWildCardLayerZ = 1;
    static constexpr int WildCardTypeID = 13;
    static constexpr const char* RewardedAdSource = "AddWildCard";

    // Where the slot shows on screen; the 2048 reward display flies its wild card icon there.
    static inline glm::vec3 MyScreenPos{0.0f};

    // --- set in the scene
    std::string WildCardPrefab;
    engine::Ref<engine::SpriteRenderer> CounterBGSpriteRenderer;
    engine::Sprite CounterNormalBGSprite;
    engine::Sprite CounterRewardedBGSprite;
    // The slot's look while wild cards wait in it; empty, it shows the catalogue's entry 0.
    engine::Sprite StockedSprite;
    // The stock counter; its number is written by the counter of the level screen.
    engine::Ref<CardComponents::BombCards::BombCounterLabel> CounterTMP;

    // Wild cards now waiting in the slot.
    std::vector<engine::Ref<Card>> SpawnedWildCards;
    // Taken when created.
    engine::Transform* MyTransform = nullptr;

    bool IsDisabled() const { return _isDisabled; }
    bool IsRewardedClickEnabled() const { return _isRewardedClickEnabled; }
    // Out of play: its wild cards locked, the offer off and its pictures and counter hidden.
    void Disable();
    void Enable();
    void GlowYellow();
    void StopGlow();
    const std::vector<engine::Ref<Card>>& GetCurrentWildCards() const { return SpawnedWildCards; }

    // A press on the slot itself, possible only while the offer is on.
    void OnPointerDown() override;

protected:
    // Takes its parts, shows the empty slot's picture, and switches the offer on if it is due.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();

    void OnLevelStart();
    void OnRemainingWildCardSet(int stock);
    void OnWildCardAdded(int amount);
    void OnComboManagerAddWildCard();
    void OnCardRemovedFromWildCardSlot(Card* card);
    void OnInGameCameraSizeSet();
    void OnRewardedVideoAvailable(bool available);

    void SpawnPlayerWildCards();
    void CreateNewWildCard();
    void RemoveCardFromWildCardList(Card* card);
    void EnableRewardedClick();
    void DisableRewardedClick();
    void SetCounterColor(const engine::Color& color);
    void SetPicturesShown(bool shown);
    // Shows the slot stocked or empty, by the wild cards waiting in it.
    void ShowStock();
    // The answer may come after the level has gone; the wild card is the player's anyway.
    static void OnAddWildCardRewardedResult(bool rewarded);

    bool _isDisabled = false;
    engine::Color _initCounterTmpColor = engine::Color::White();
    int _currentWildCardAmount = 0;
    bool _isRewardedClickEnabled = false;
    engine::Ref<CardComponents::CardGlow> _myCardGlow;
    engine::Ref<engine::SpriteRenderer> _mySpriteRenderer;
    engine::Sprite _emptySprite;
    engine::Ref<engine::BoxCollider> _myBoxCollider;
};

}  // namespace Cards
