#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine
namespace Cards::CardComponents::BombCards {
class BombCounterLabel;
}

namespace Cards {

class Card;

// Throws a card away for good, spending one of the player's discards; deck cards are refused.
// With no discards left it offers one more for a rewarded advertisement: the counter's number
// gives way to the offer's picture, and a press on the slot starts the advertisement.
class DiscardSlot : public engine::Component {
public:
    static constexpr const char* RewardedAdSource = "AddDiscard";

    // Where the slot shows on screen; the 2048 reward display flies its discard icon there.
    static inline glm::vec3 MyScreenPos{0.0f};

    // Taken when created.
    int InstanceID = 0;  // names the slot on the hover channel
    engine::Transform* MyTransform = nullptr;

    // --- set in the scene
    engine::Sprite ActiveSprite;
    engine::Sprite HoverSprite;
    engine::Ref<engine::SpriteRenderer> CounterBGSpriteRenderer;
    engine::Sprite CounterNormalBGSprite;
    engine::Sprite CounterRewardedBGSprite;
    // The stock counter; its number is written by the counter of the level screen.
    engine::Ref<CardComponents::BombCards::BombCounterLabel> CounterTMP;

    // Spends a discard on the card; false when there is none left or the card is a deck card
    // (the caller then puts the card back). The caller destroys a card that was taken.
    bool Discard(Card* card);
    bool IsRewardedClickEnabled() const { return _isRewardedClickEnabled; }

    // A press on the slot: the advertisement offer, when it is on.
    void OnPointerDown() override;
    // Whether the slot, in play with no discards left, would give one for an advertisement now,
    // and asking for it.
    bool OffersRewardedDiscard() const;
    void AskForRewardedDiscard();

protected:
    // Takes its parts and the counter's colour, and switches the offer on if it is due.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnCardHoverOnObject(int id);
    void OnRemainingDiscardSet(int count);
    void OnInGameCameraSizeSet();
    void OnRewardedVideoAvailable(bool available);
    void EnableRewardedClick();
    void DisableRewardedClick();
    bool OfferIsDue() const;
    void SetCounterColor(const engine::Color& color);
    // The answer may come after the level scene has gone; the reward is the player's anyway.
    static void OnAddDiscardRewardedResult(engine::Ref<DiscardSlot> slot, bool rewarded);

    engine::Color _initCounterTmpColor = engine::Color::White();
    bool _isSetActiveSprite = true;
    bool _isSetHoverSprite = false;
    bool _isRewardedClickEnabled = false;
    engine::Ref<engine::SpriteRenderer> _mySpriteRenderer;
};

}  // namespace Cards
