#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace Animations {

// The rain of coins when a full 2048 row pays gold.
class GoldCoinShower : public engine::Component {
protected:
    // Takes the effect on its own object.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnDoCoinRewardAnim();

    engine::Ref<engine::ParticleSystem> _myParticleSystem;
};

}  // namespace Animations
