#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class ParticleSystem;
class QuadRenderer;
}  // namespace engine
namespace Cards {
class Card;
}

namespace UI::InGame {

// A bomb that reaches 0 goes off where it lay: its picture shakes a moment and bursts. The
// table is switched off as the level fails, so the blast is a picture of its own in the scene.
class BombBlast : public engine::Component {
public:
    static constexpr float ShakeDuration = 0.3f;
    static constexpr float ShakeAmplitude = 0.25f;  // world units, at the start of the shake
    static constexpr float ShakeFrequency = 60.0f;  // radians per second
    static constexpr float InFront = -0.5f;         // nearer to the viewer than the bomb lay
    // From the bomb reaching 0 until its burst has spread: the fail screen waits this long.
    static constexpr float Length = ShakeDuration + 0.4f;

    // --- set in the scene
    engine::Ref<engine::QuadRenderer> BombPicture;  // hidden until a bomb goes off
    engine::Ref<engine::ParticleSystem> Burst;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnLevelFail();
    // The bomb whose counter reached 0, switched off with the table by now.
    static Cards::Card* SpentBomb();
    engine::Routine ShakeAndBurst(glm::vec3 at);

    engine::RoutineHandle _blast;
};

}  // namespace UI::InGame
