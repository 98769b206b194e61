/*
 * Plays the particle system on its own object when DoCoinRewardAnim is raised. The system is
 * looked up once, on creation, and the event is heard only between activation and deactivation.
 */
#include "game/animations/GoldCoinShower.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/events/Streak2048UIManagerEvents.h"

namespace Animations {

using UI::InGame::Events::Streak2048UIManagerEvents;

void GoldCoinShower::OnCreate() {
    _myParticleSystem = GetComponent<engine::ParticleSystem>();
    if (!_myParticleSystem) engine::Log::Warning("The coin shower \"" + GetObject().Name + "\" has no effect to play");
}

void GoldCoinShower::OnActivate() { Streak2048UIManagerEvents::DoCoinRewardAnim.AddListener(this, &GoldCoinShower::OnDoCoinRewardAnim); }

void GoldCoinShower::OnDeactivate() {
    Streak2048UIManagerEvents::DoCoinRewardAnim.RemoveListener(this, &GoldCoinShower::OnDoCoinRewardAnim);
}

void GoldCoinShower::OnDoCoinRewardAnim() {
    // Without a particle system the event does nothing; OnCreate has already logged the warning.
    if (engine::ParticleSystem* shower = _myParticleSystem.Get()) shower->Play();
}

}  // namespace Animations
