/*
 * Holds the particle systems in play for a world: Play enters a system through Of and Track, Tick
 * steps it, and one whose reference is empty or that is no longer alive leaves the list after the
 * step.
 */
#include "engine/render/ParticleSimulation.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

ParticleSimulation& ParticleSimulation::Of(World& world) {
    if (auto* existing = world.GetSystem<ParticleSimulation>()) return *existing;
    return world.AddSystem(std::make_unique<ParticleSimulation>());
}

void ParticleSimulation::Track(ParticleSystem& system) {
    // A replayed system is already listed; a second entry would step it twice a frame.
    for (auto& s : _systems)
        if (s.Get() == &system) return;
    _systems.emplace_back(&system);
}

void ParticleSimulation::Tick(World&, float deltaTime) {
    // A completion handler may play another system: walk a snapshot.
    auto snapshot = _systems;
    for (auto& ref : snapshot)
        if (ParticleSystem* s = ref.Get()) s->Simulate(deltaTime);
    std::erase_if(_systems, [](const Ref<ParticleSystem>& s) { return !s || !s->IsAlive(); });
}

bool ParticleSimulation::IsBusy() const {
    return std::any_of(_systems.begin(), _systems.end(), [](const Ref<ParticleSystem>& s) { return s && s->IsAlive(); });
}

}  // namespace engine
