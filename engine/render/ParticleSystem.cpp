/*
 * Simulates and draws one particle effect. Play resets the emission clock, emits the first burst
 * and registers with the world's ParticleSimulation, which then calls Simulate; Collect only reads
 * the particles. Positions are stored in the space SimulationSpace names, so Emit, Simulate and
 * Collect must agree on it.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSimulation.h"

namespace engine {

namespace {
// A soft round dot, shared by every system that names no sprite of its own.
const TexturePtr& DotTexture() {
    static const TexturePtr dot = [] {
        constexpr int size = 32;
        Image image(size, size, {255, 255, 255, 0});
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / size * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / size * 2 - 1;
                // Opaque out to two thirds of the radius, then falling to nothing at the rim: at
                // 5/6 of the radius the ramp gives 0.5, squared 0.25, so alpha 63.
                float edge = std::clamp((1.0f - std::sqrt(dx * dx + dy * dy)) * 3.0f, 0.0f, 1.0f);
                image.At(x, y).A = static_cast<uint8_t>(edge * edge * 255.0f);
            }
        return std::make_shared<Texture>(std::move(image), "particle dot");
    }();
    return dot;
}

glm::vec3 RotateInPlane(const glm::vec3& v, float degrees) {
    float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

float ParticleSystem::Random01() {
    // Zero means not seeded yet; the xorshift steps below would also stay at zero for good.
    if (_seed == 0) _seed = 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(GetObject().GetInstanceId() + 1);
    _seed ^= _seed >> 12;
    _seed ^= _seed << 25;
    _seed ^= _seed >> 27;
    // The top 24 bits over 2^24 fit a float exactly, so the result stays below 1.
    return static_cast<float>((_seed * 2685821657736338717ull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSystem::OnActivate() {
    if (PlayOnAwake) Play();
}

void ParticleSystem::OnDeactivate() {
    // Particles vanish without OnComplete; with emission off too, the simulation drops this system
    // after its next step.
    _particles.clear();
    _emitting = false;
    _completionDue = false;
}

void ParticleSystem::Play() {
    if (!IsActiveAndEnabled()) return;
    _emitting = true;
    _completionDue = true;
    _emitTime = 0.0f;
    _emitDebt = 0.0f;
    Emit(Burst);
    ParticleSimulation::Of(GetWorld()).Track(*this);
}

void ParticleSystem::Stop() { _emitting = false; }

void ParticleSystem::Clear() { _particles.clear(); }

void ParticleSystem::Emit(int count) {
    const Transform& t = GetTransform();
    // Particles over MaxParticles are lost, not postponed: Simulate has already taken them off the
    // debt.
    for (int i = 0; i < count && static_cast<int>(_particles.size()) < MaxParticles; ++i) {
        float angle = (Random01() - 0.5f) * SpreadAngle;
        glm::vec3 direction = RotateInPlane(glm::length(Direction) > 0 ? glm::normalize(Direction) : glm::vec3(0, 1, 0), angle);
        float speed = StartSpeed * (1.0f + (Random01() * 2.0f - 1.0f) * SpeedVariation);
        // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the
        // radius, and that inner disc holds a quarter of the area.
        float radius = ShapeRadius * std::sqrt(Random01());
        glm::vec3 start = RotateInPlane({radius, 0, 0}, Random01() * 360.0f);
        Particle p{start, direction * speed, 0.0f, Random01() * 360.0f, SpinSpeed * (Random01() < 0.5f ? -1.0f : 1.0f)};
        // Converted once at birth, so a world-space particle no longer follows the object when it
        // moves.
        if (SimulationSpace == Space::World) {
            p.Position = t.TransformPoint(p.Position);
            p.Velocity = t.TransformDirection(p.Velocity);
        }
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float deltaTime) {
    if (_emitting) {
        _emitTime += deltaTime;
        _emitDebt += EmissionRate * deltaTime;
        // Whole particles are emitted and the fraction carried: a debt of 2.5 emits 2 and leaves
        // 0.5 for the next step.
        int due = static_cast<int>(_emitDebt);
        _emitDebt -= static_cast<float>(due);
        Emit(due);
        if (_emitTime >= Duration) {
            if (Looping && Duration > 0.0f) {
                // The overshoot counts towards the next cycle: 1.25 seconds into a Duration of 1
                // leaves 0.25.
                _emitTime = std::fmod(_emitTime, Duration);
                Emit(Burst);
            } else {
                _emitting = false;
            }
        }
    }
    glm::vec3 down(0, -1, 0);
    // Local particles are turned with the object when drawn, so world down is turned back into its
    // space first.
    if (SimulationSpace == Space::Local) down = glm::inverse(GetTransform().Rotation()) * down;
    // Held at 0, since a long step with strong drag would otherwise reverse the velocity.
    float keep = std::max(0.0f, 1.0f - Drag * deltaTime);
    for (Particle& p : _particles) {
        p.Age += deltaTime;
        p.Velocity = (p.Velocity + down * (Gravity * deltaTime)) * keep;
        p.Position += p.Velocity * deltaTime;
        p.Rotation += p.Spin * deltaTime;
    }
    std::erase_if(_particles, [this](const Particle& p) { return p.Age >= StartLifetime; });
    if (!IsAlive() && _completionDue) {
        // Cleared before the call, so that a handler calling Play can set it again for the new
        // run.
        _completionDue = false;
        OnComplete.Invoke();
    }
}

void ParticleSystem::Collect(DrawList& list) {
    if (_particles.empty()) return;
    const TexturePtr& texture = Sprite ? Sprite.Source : DotTexture();
    glm::vec4 region = Sprite ? Sprite.Region : glm::vec4(0, 0, 1, 1);
    // Texture corners in the order of the projected ones below: bottom left, bottom right, top
    // right, top left, with v growing downwards.
    std::array<glm::vec2, 4> uvs{{{region.x, region.y + region.w},
                                  {region.x + region.z, region.y + region.w},
                                  {region.x + region.z, region.y},
                                  {region.x, region.y}}};
    glm::mat4 toWorld = SimulationSpace == Space::Local ? GetTransform().LocalToWorld() : glm::mat4(1.0f);
    for (const Particle& p : _particles) {
        float life = StartLifetime > 0.0f ? p.Age / StartLifetime : 1.0f;
        float half = (StartSize + (EndSize - StartSize) * life) * 0.5f;
        if (half <= 0.0f) continue;
        float r = glm::radians(p.Rotation), c = std::cos(r) * half, s = std::sin(r) * half;
        glm::vec3 right = list.ViewRight() * c + list.ViewUp() * s;
        glm::vec3 up = list.ViewUp() * c - list.ViewRight() * s;
        glm::vec3 centre(toWorld * glm::vec4(p.Position, 1.0f));
        DrawList::Quad quad;
        if (!list.Project({centre - right - up, centre + right - up, centre + right + up, centre - right + up}, quad)) continue;
        Color tint = Color::Lerp(StartColor, EndColor, life) * _material.Tint;
        list.Add(texture.get(), quad, uvs, tint.ToColor32());
    }
}

}  // namespace engine
