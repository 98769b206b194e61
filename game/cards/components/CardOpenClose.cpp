/*
 * Turns a card between face up and face down. Each method first checks the face flag and returns
 * if the card already shows that side, then changes the flag and, except in CloseDeckCard, the
 * resting rotation at once. The movement follows as tweens or, in the NoRotation forms, as a
 * direct jump, so other code sees the new state before the card has finished turning.
 */
#include "game/cards/components/CardOpenClose.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardEvents.h"

namespace Cards::CardComponents {

using Events::CardEvents;

namespace {
constexpr float LiftHeight = 1.0f;  // towards the viewer
}

void CardOpenClose::OnCreate() {
    MyTransform = &GetTransform();
    _myCard = GetComponent<Card>();
}

void CardOpenClose::PlaySound(Core::Sounds sound) {
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlaySFX(sound);
}

void CardOpenClose::DoLocalRotateAddY(const glm::vec3& endRotation, float duration) {
    // Stopped before the angle is read, so the old flip cannot go on turning the card beside the
    // new one.
    _flip.Kill();
    const float currentY = MyTransform->EulerAngles().y;
    // The turn is relative: from 180 to 0 it is -180, and a flip caught at 60 on its way to 180
    // has 120 left, spread over the full duration.
    _flip = engine::Tweens::LocalRotateBy(*MyTransform, {0.0f, 1.0f, 0.0f}, endRotation.y - currentY, duration);
}

void CardOpenClose::OpenCard() {
    // The guard matters for the tilt too, since OpenedRotation negates z each time: a resting (0,
    // 180, 10) becomes (0, 0, -10), and a second pass would turn it back to 10.
    if (!_myCard->IsClosed) return;
    _myCard->SetOpen();
    _myCard->InitRot = OpenedRotation(_myCard->InitRot);
    DoLocalRotateAddY(_myCard->InitRot, CardOpenCloseAnimDuration);
    const glm::vec3 p = MyTransform->Position();
    engine::Sequence& lift = engine::Tweens::NewSequence();
    // Up and down take half the flip's time each, 0.075 seconds, so the card lands as it finishes
    // turning.
    lift.Append(engine::Tweens::Move(*MyTransform, p + glm::vec3(0.0f, 0.0f, -LiftHeight), CardOpenCloseAnimDuration / 2));
    lift.Append(engine::Tweens::Move(*MyTransform, p, CardOpenCloseAnimDuration / 2));
    _openCardLiftSeqInstance = lift;
    PlaySound(Core::Sounds::CardOpenShortSFX);
}

void CardOpenClose::OpenCardNoRotation() {
    if (!_myCard->IsClosed) return;
    _myCard->SetOpen();
    _myCard->InitRot = OpenedRotation(_myCard->InitRot);
    MyTransform->SetEulerAngles(_myCard->InitRot);
}

void CardOpenClose::OpenDeckCard(const glm::vec3& deckOpenCardPos, int layerZ) {
    if (!_myCard->IsClosed) return;
    // Sent before the flag changes, so listeners still see the card closed.
    CardEvents::OnDeckCardStartedOpening.Invoke();
    _myCard->SetOpen();
    _myCard->InitRot = OpenedRotation(_myCard->InitRot);
    DoLocalRotateAddY(_myCard->InitRot, CardOpenCloseAnimDuration);
    const glm::vec3 p = MyTransform->Position();
    // The midpoint, raised towards the viewer: a flight from (0, 0, 0) to (4, 0, 0) passes through
    // (2, 0, -1).
    const glm::vec3 arcTop = (deckOpenCardPos + p) / 2.0f + glm::vec3(0.0f, 0.0f, -LiftHeight);
    engine::Sequence& flight = engine::Tweens::NewSequence();
    flight.Append(engine::Tweens::Move(*MyTransform, arcTop, OpenDeckCardAnimDuration / 2));
    flight.Append(engine::Tweens::Move(*MyTransform, deckOpenCardPos, OpenDeckCardAnimDuration / 2));
    // The card may be gone before it lands; then neither the layer nor the completion notice
    // follows.
    engine::Ref<Card> card(_myCard);
    flight.OnComplete([card, layerZ] {
        if (!card) return;
        // The new layer waits for the landing and is set before the notice, so listeners find it
        // in place.
        card->SetLayerZ(layerZ);
        CardEvents::OnDeckCardCompletedOpening.Invoke();
    });
    PlaySound(Core::Sounds::CardOpenLongSFX);
}

void CardOpenClose::CloseCard() {
    if (_myCard->IsClosed) return;
    _myCard->SetClosed();
    _myCard->InitRot = ClosedRotation(_myCard->InitRot);
    DoLocalRotateAddY(_myCard->InitRot, CardOpenCloseAnimDuration);
}

void CardOpenClose::CloseCardNoRotation() {
    if (_myCard->IsClosed) return;
    _myCard->SetClosed();
    _myCard->InitRot = ClosedRotation(_myCard->InitRot);
    MyTransform->SetEulerAngles(_myCard->InitRot);
}

void CardOpenClose::CloseDeckCard() {
    if (_myCard->IsClosed) return;
    _myCard->SetClosed();
}

}  // namespace Cards::CardComponents
