#pragma once
#include <string>

#include <glm/glm.hpp>

#include "content/ui/UiFactory.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine
namespace Tutorials {
class TutorialFinger;
}

namespace content {

// What the tutorial scene and the level's hints are made of: the pointing finger and the
// panels that say what to do.
class TutorialPieces {
public:
    static constexpr int CanvasOrder = 5;  // over the table's bar, under the level's screens
    // The finger waits off screen until it is shown.
    static constexpr float RestY = -60.0f;
    // How far below the point it shows the fingertip rests, in world units.
    static constexpr float TipBelowOrigin = 1.2f;

    // The finger in the world, at rest.
    static Tutorials::TutorialFinger& Finger(engine::World& world);
    static constexpr glm::vec2 PanelSize{980.0f, 170.0f};  // canvas units

    // A hidden panel with a short text, placed on the canvas; presses go through it to the table.
    static engine::SceneObject& Panel(engine::SceneObject& canvas, const std::string& name, const std::string& text,
                                      const Placement& placement);
};

}  // namespace content
