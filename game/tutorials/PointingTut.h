#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tutorials/Tut.h"

namespace engine {
class SceneObject;
}

namespace Tutorials {

class TutorialFinger;

// A hint that shows its panel and taps the finger at one place beside the table. The panel
// stays at least MinShowSeconds; then the player's next press, anywhere, closes it.
class PointingTut : public Tut {
public:
    static constexpr float PointWithFingerOffSetY = 2.0f;
    static constexpr float MinShowSeconds = 3.0f;

    // --- set in the scene
    engine::Ref<TutorialFinger> Finger;
    engine::Ref<engine::SceneObject> Info;

protected:
    // Shows the panel and points at the place until the panel closes.
    void ShowAt(const glm::vec3& point);
    // Hides the panel and sends the finger home.
    void DisableTutorial();

private:
    engine::Routine CloseOnNextPress();

    engine::RoutineHandle _closing;
};

}  // namespace Tutorials
