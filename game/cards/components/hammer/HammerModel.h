#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace Cards::CardComponents::HammerCards {

// The hammer that a hammer card sends out: a picture on a swing arm, its state machine with the
// hit clip, the clip's events and the ice chips of the hit.
class HammerModel {
public:
    static constexpr const char* ObjectName = "Hammer";
    static constexpr const char* SwingName = "Swing";
    static constexpr const char* IdleState = "Idle";
    static constexpr const char* HitState = "Hit";
    static constexpr float HitLength = 0.6f;
    static constexpr float ImpactTime = 0.35f;
    static constexpr float Size = 1.6f;    // world units, square
    static constexpr float Lift = 1.0f;    // towards the viewer, above the card it strikes

    // Builds the model under the card, inactive.
    static engine::SceneObject& Build(engine::World& world, engine::SceneObject& card);
};

}  // namespace Cards::CardComponents::HammerCards
