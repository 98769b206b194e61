/*
 * Runs a hammer card's single strike as a chain of callbacks. OpenCard, or a frozen card opening
 * later, leads to BreakCardFrozen, which sends the model flying; its arrival triggers the hit
 * clip, whose events take off the ice and then start HammerDestroyWait, which shrinks the model
 * and destroys the card. _hasStruck lets the chain start only once, and _inputShut pairs the
 * started notice with one finished notice.
 */
#include "game/cards/components/hammer/HammerCardOpenClose.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/cards/CardManager.h"
#include "game/cards/components/hammer/HammerAnimationEvents.h"
#include "game/core/events/CardEvents.h"

namespace Cards::CardComponents::HammerCards {

using Events::CardEvents;

void HammerCardOpenClose::OnCreate() {
    _myCard = GetComponent<Card>();
    if (engine::SceneObject* hammer = Hammer.Get()) {
        _hammerTransform = &hammer->GetTransform();
        _hammerAnimator = hammer->GetComponentInChildren<engine::Animator>(true);
        _hammerAnimationEvents = hammer->GetComponentInChildren<HammerAnimationEvents>(true);
    }
    if (!_hammerTransform || !_hammerAnimator || !_hammerAnimationEvents) {
        engine::Log::Error("The hammer card '" + GetObject().Name + "' lacks its hammer model, animator or animation events: it never strikes");
        return;
    }
    // The swing's channels live and die with the model, so they are heard once for good.
    _hammerAnimationEvents->OnHammerAnimHit.AddListener(this, &HammerCardOpenClose::OnHammerAnimHit);
    _hammerAnimationEvents->OnHammerHitAnimComplete.AddListener(this, &HammerCardOpenClose::OnHammerHitAnimComplete);
}

void HammerCardOpenClose::OnActivate() {
    CardEvents::OnFrozenCardOpened.AddListener(this, &HammerCardOpenClose::OnFrozenCardOpened);
}

void HammerCardOpenClose::OnDeactivate() {
    CardEvents::OnFrozenCardOpened.RemoveListener(this, &HammerCardOpenClose::OnFrozenCardOpened);
}

void HammerCardOpenClose::OnDestroy() {
    // A strike cut short never reaches the end of HammerDestroyWait, so the finished notice is
    // sent from here.
    if (_inputShut) FinishStrike();
}

void HammerCardOpenClose::OpenCard() {
    if (!_myCard->IsClosed) return;
    _myCard->SetOpen();
    TryBreak();
}

// Turns the card face up without searching for a target; it strikes only when a frozen card opens
// later or TryBreak is called.
void HammerCardOpenClose::OpenCardNoRotation() {
    if (_myCard->IsClosed) _myCard->SetOpen();
}

void HammerCardOpenClose::CloseCard() {
    if (!_myCard->IsClosed) _myCard->SetClosed();
}

void HammerCardOpenClose::CloseCardNoRotation() {
    if (!_myCard->IsClosed) _myCard->SetClosed();
}

void HammerCardOpenClose::TryBreak() {
    const CardManager* manager = CardManager::Instance;
    if (!manager) {
        engine::Log::Warning("A hammer turned face up with no card manager about: it waits");
        return;
    }
    // The first match in list order wins; empty references and frozen cards still face down are
    // passed over.
    for (const engine::Ref<Card>& frozen : manager->FrozenCardsInTable) {
        if (frozen && !frozen->IsClosed) {
            BreakCardFrozen(frozen.Get());
            return;
        }
    }
}

void HammerCardOpenClose::OnFrozenCardOpened(Card* card) {
    // Serves a hammer that found no target when it opened and has been waiting face up since.
    if (!_myCard->IsClosed && !_hasStruck) BreakCardFrozen(card);
}

void HammerCardOpenClose::BreakCardFrozen(Card* frozenCard) {
    if (_hasStruck || !frozenCard) return;
    if (!_hammerTransform || !_hammerAnimator || !_hammerAnimationEvents) return;  // logged when created
    // Set before the notice goes out and never cleared, so a second frozen card opening during the
    // flight cannot redirect the hammer or start another strike.
    _hasStruck = true;
    _targetFrozenCard = frozenCard;
    _inputShut = true;
    CardEvents::OnBreakFrozenAnimStarted.Invoke();
    _myCard->Hide();
    Hammer->SetActive(true);
    // The model starts at zero size so that it grows into view instead of popping up.
    _hammerTransform->SetLocalScale(glm::vec3(0.0f));
    // Both tweens start together: the hammer is full size after 0.75 seconds, halfway through its
    // 1.5 second flight.
    engine::Tweens::Scale(*_hammerTransform, glm::vec3(1.0f), ScaleUpDuration);
    engine::Ref<HammerCardOpenClose> self(this);
    // The target's position is read once here, so the hammer does not follow a card that moves
    // during the flight.
    engine::Tweens::Move(*_hammerTransform, frozenCard->MyTransform->Position(), MoveDuration).OnComplete([self] {
        if (self) self->OnHammerMoveComplete();
    });
}

// Fires the trigger that takes the model's state machine from idle to the hit clip; the rest of
// the strike is timed by that clip's events.
void HammerCardOpenClose::OnHammerMoveComplete() { _hammerAnimator->SetTrigger(HammerMoveComplete); }

void HammerCardOpenClose::OnHammerAnimHit() {
    // A card whose ice is already gone stays as it is.
    if (Card* target = _targetFrozenCard.Get()) target->SetFrozenCount(target->FrozenCount - 1);
}

void HammerCardOpenClose::OnHammerHitAnimComplete() { StartRoutine(HammerDestroyWait()); }

engine::Routine HammerCardOpenClose::HammerDestroyWait() {
    engine::Tweens::Scale(*_hammerTransform, glm::vec3(0.0f), ScaleDownDuration);
    // The wait of 0.31 seconds is just longer than the 0.3 second shrink, so the model has
    // vanished before the card goes.
    co_await engine::Seconds{DestroyWaitDuration};
    // Finishing first clears _inputShut, so OnDestroy does not send the finished notice a second
    // time.
    FinishStrike();
    _myCard->DestroyThisCard();
}

void HammerCardOpenClose::FinishStrike() {
    _inputShut = false;
    CardEvents::OnBreakFrozenAnimFinished.Invoke();
}

}  // namespace Cards::CardComponents::HammerCards
