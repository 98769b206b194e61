#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class ParticleSystem;
class World;

// Moves every playing particle system on each frame; busy while any has living particles.
class ParticleSimulation : public System {
public:
    // The world's particle simulation, added when the world has none yet.
    static ParticleSimulation& Of(World& world);

    FramePhase Phase() const override { return FramePhase::Late; }
    void Tick(World& world, float deltaTime) override;
    bool IsBusy() const override;

    void Track(ParticleSystem& system);

private:
    std::vector<Ref<ParticleSystem>> _systems;
};

}  // namespace engine
