/*
 * Declares the link from the hammer's hit channel to one particle system, with both ends given as
 * references from outside.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Cards::CardComponents::HammerCards {

class HammerAnimationEvents;

// Chips of ice fly when the hammer head lands.
class HammerParticleManager : public engine::Component {
public:
    // The member bears its type's own name, so the type is written with its full namespace to keep
    // the two apart.
    engine::Ref<Cards::CardComponents::HammerCards::HammerAnimationEvents> HammerAnimationEvents;
    engine::Ref<engine::ParticleSystem> HammerHitParticleSystem;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnHammerAnimHit();
};

}  // namespace Cards::CardComponents::HammerCards
