#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/cards/components/interfaces/ICardOpenClose.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine
namespace Cards {
class Card;
}

namespace Cards::CardComponents::HammerCards {

class HammerAnimationEvents;

// A hammer never flips: once face up it sends its hammer model to a frozen card that lies face
// up, knocks off one layer of ice and leaves the table. Input stays shut while it strikes.
class HammerCardOpenClose : public engine::Component, public Interfaces::ICardOpenClose {
public:
    static constexpr const char* HammerMoveCompleteAnimTrig = "OnHammerMoveComplete";
    static inline const int HammerMoveComplete = engine::Animator::ParameterId(HammerMoveCompleteAnimTrig);
    static constexpr float ScaleUpDuration = 0.75f;
    static constexpr float MoveDuration = 1.5f;
    static constexpr float ScaleDownDuration = 0.3f;
    static constexpr float DestroyWaitDuration = 0.31f;

    // The hammer model: a child of the card, inactive until it strikes.
    engine::Ref<engine::SceneObject> Hammer;

    // Face up, then looks for a frozen card to strike.
    void OpenCard() override;
    void OpenCardNoRotation() override;
    void OpenDeckCard(const glm::vec3&, int) override {}
    void CloseCard() override;
    void CloseCardNoRotation() override;
    void CloseDeckCard() override {}

    // Strikes the first frozen table card that lies face up; with none, waits face up.
    void TryBreak();
    void BreakCardFrozen(Card* frozenCard);
    bool HasStruck() const { return _hasStruck; }
    Card* TargetFrozenCard() const { return _targetFrozenCard.Get(); }

protected:
    // Takes the card and the hammer model's parts, and listens to the model's swing.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // A hammer taken away mid-strike still gives input back.
    void OnDestroy() override;

private:
    void OnFrozenCardOpened(Card* card);
    void OnHammerMoveComplete();
    void OnHammerAnimHit();
    void OnHammerHitAnimComplete();
    engine::Routine HammerDestroyWait();
    void FinishStrike();

    engine::Animator* _hammerAnimator = nullptr;
    HammerAnimationEvents* _hammerAnimationEvents = nullptr;
    engine::Transform* _hammerTransform = nullptr;
    Card* _myCard = nullptr;
    engine::Ref<Card> _targetFrozenCard;
    bool _hasStruck = false;
    bool _inputShut = false;  // between the strike's start and its end notice
};

}  // namespace Cards::CardComponents::HammerCards
