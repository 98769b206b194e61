#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// What a card needs to leave play at the end: its "CardComplete" animation with the point
// particles it sends to the 2048 row, and for a leftover deck card the coin burst and the coin
// picture showing its coins.
struct CardCompletionParts {
    static constexpr const char* PointParticles = "Cards/PointParticles";
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* CompleteState = "CardComplete";
    static constexpr float CompleteLength = 0.9f;
    static constexpr float PointParticlesAt = 0.35f;  // seconds into the animation
    static constexpr float CoinSize = 2.0f;
    static constexpr float CoinDepth = 0.05f;  // in front of the face-down card

    // Adds the parts to a card object whose CardComplete is already on it.
    static void AddTo(engine::World& world, engine::SceneObject& card);
};

}  // namespace content
