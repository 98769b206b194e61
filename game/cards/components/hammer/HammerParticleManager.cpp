/*
 * Plays the ice chips whenever the hammer's hit channel fires, and listens to that channel only
 * while active.
 */
#include "game/cards/components/hammer/HammerParticleManager.h"

#include "engine/render/ParticleSystem.h"
#include "game/cards/components/hammer/HammerAnimationEvents.h"

namespace Cards::CardComponents::HammerCards {

void HammerParticleManager::OnActivate() {
    // The events reference has to be set before activation; if it is empty here, nothing is heard
    // until the object is next activated.
    if (auto* events = HammerAnimationEvents.Get()) events->OnHammerAnimHit.AddListener(this, &HammerParticleManager::OnHammerAnimHit);
}

void HammerParticleManager::OnDeactivate() {
    if (auto* events = HammerAnimationEvents.Get())
        events->OnHammerAnimHit.RemoveListener(this, &HammerParticleManager::OnHammerAnimHit);
}

void HammerParticleManager::OnHammerAnimHit() {
    if (auto* particles = HammerHitParticleSystem.Get()) particles->Play();
}

}  // namespace Cards::CardComponents::HammerCards
