#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Channel.h"
#include "engine/render/Renderable.h"

namespace engine {

// Small camera-facing quads thrown out from the object in a burst and/or over time; each lives
// StartLifetime seconds, falls with Gravity and blends from its start to its end colour and size.
// While particles live it keeps the world busy; OnComplete fires once the emission has ended
// and the last particle has died. Its randomness is its own, so effects never shift the game's
// random draws.
class ParticleSystem : public Renderable {
public:
    enum class Space { Local, World };

    float Duration = 1.0f;  // seconds of emission
    bool Looping = false;
    bool PlayOnAwake = false;
    float StartLifetime = 1.0f;
    float StartSpeed = 3.0f;
    float SpeedVariation = 0.3f;  // speeds spread over StartSpeed * (1 +- this)
    float StartSize = 0.3f;
    float EndSize = 0.3f;
    engine::Color StartColor = engine::Color::White();
    engine::Color EndColor = engine::Color::White().WithAlpha(0.0f);
    float Gravity = 0.0f;  // world units per second squared, downwards
    float Drag = 0.0f;     // share of the speed lost per second
    int Burst = 10;        // particles at the start of each emission cycle
    float EmissionRate = 0.0f;  // particles per second during the emission
    glm::vec3 Direction{0.0f, 1.0f, 0.0f};  // in the object's own space
    float SpreadAngle = 360.0f;  // degrees around Direction, in the object's x-y plane
    float ShapeRadius = 0.0f;    // particles start anywhere in this disc
    float SpinSpeed = 0.0f;      // degrees per second, random sign
    Space SimulationSpace = Space::World;
    int MaxParticles = 500;
    engine::Sprite Sprite;  // a soft round dot when unset

    Channel<> OnComplete;

    // Starts a new emission cycle; particles still alive fly on.
    void Play();
    // Ends the emission; the particles alive fade out as usual.
    void Stop();
    // Removes every particle at once.
    void Clear();
    bool IsPlaying() const { return _emitting; }
    bool IsAlive() const { return _emitting || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }

    // One step of the simulation (the particle simulation calls it every frame).
    void Simulate(float deltaTime);
    void Collect(DrawList& list) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct Particle {
        glm::vec3 Position;
        glm::vec3 Velocity;
        float Age;
        float Rotation;
        float Spin;
    };
    void Emit(int count);
    float Random01();

    std::vector<Particle> _particles;
    bool _emitting = false;
    bool _completionDue = false;  // OnComplete fires when this play has died out
    float _emitTime = 0.0f;
    float _emitDebt = 0.0f;
    uint64_t _seed = 0;
};

}  // namespace engine
