#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace LevelEditors {

// Marks in the editor what the table camera shows: a red wire rectangle centred on the camera,
// as high as its view and as wide as the screen shape makes it. The game itself never draws it.
class CameraBorderGizmo : public engine::Component {
public:
    engine::Ref<engine::Camera> MyCamera;  // set in the scene
    // The screen in pixels the rectangle is drawn for: the phone the levels are made for.
    glm::vec2 ScreenShape{540.0f, 1170.0f};

    // Width and height of the rectangle in world units.
    glm::vec2 Size() const;

protected:
    void OnStart() override;
};

}  // namespace LevelEditors
