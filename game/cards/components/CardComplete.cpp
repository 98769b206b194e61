/*
 * Takes a finished card out of play in two stages. CompleteThisCard moves it to the Destroyed
 * place, stops its input and starts it sinking; a later callback destroys it. With an animator
 * that callback is the end event registered in OnCreate, and without one the end of the sink tween
 * stands in for it. Both routes meet in AECardCompleteAnimComplete.
 */
#include "game/cards/components/CardComplete.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/cards/components/interfaces/ICardInputSensor.h"
#include "game/core/SoundManager.h"

namespace Cards::CardComponents {

void CardComplete::OnCreate() {
    _myCard = GetComponent<Card>();
    _myCardInputSensor = GetComponent<Interfaces::ICardInputSensor>();
    _myAnimator = GetComponent<engine::Animator>();
    _myTransform = &GetTransform();
    if (engine::Animator* animator = _myAnimator.Get()) {
        animator->RegisterEvent(MovePointParticlesEvent, *this, [this] { AEMovePointParticles(); });
        animator->RegisterEvent(CompleteAnimCompleteEvent, *this, [this] { AECardCompleteAnimComplete(); });
    }
}

void CardComplete::CompleteThisCard() {
    if (!_myCard) return;
    _myCard->ChangeCardPlaceTo(CardPlace::Destroyed);
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlaySFX(Core::Sounds::CardComplete2048);
    if (_myCardInputSensor) _myCardInputSensor->DisableScript();
    // The sink starts before the animator is looked up because the fallback below hangs its end
    // callback on this tween.
    engine::Tween& sink = engine::Tweens::Move(*_myTransform, _myTransform->Position() + glm::vec3(0.0f, 0.0f, SinkDepth), SinkDuration);
    if (engine::Animator* animator = _myAnimator.Get()) {
        animator->SetBool(Complete, true);
    } else {
        // Without its animation the card still leaves once it has sunk.
        engine::Log::Warning("The 2048 card " + std::to_string(_myCard->InstanceID) + " has no completion animation");
        // The callback runs long after this call returns, so it holds a Ref and tests it instead
        // of relying on a bare this pointer.
        engine::Ref<CardComplete> self(this);
        sink.OnComplete([self] {
            if (self) self->AECardCompleteAnimComplete();
        });
    }
    GetObject().Tag = UntaggedTag;
    _myCard->SetEnabled(false);
}

void CardComplete::AEMovePointParticles() {
    // An empty template name means the card has no point particles.
    if (PointsParticlePrefab.empty()) return;
    if (engine::SceneObject* particles = GetWorld().Instantiate(PointsParticlePrefab))
        particles->GetTransform().SetPosition(_myTransform->Position());
}

void CardComplete::AECardCompleteAnimComplete() {
    if (_myCard) _myCard->DestroyThisCard();
}

}  // namespace Cards::CardComponents
