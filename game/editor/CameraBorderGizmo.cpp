/*
 * Works out the rectangle an orthographic camera shows and outlines it once, at start, around the
 * camera's x and y but at this object's own z.
 */
#include "game/editor/CameraBorderGizmo.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "game/editor/WireRectangle.h"

namespace LevelEditors {

// With OrthographicSize 6.5 the height is 13 and the width 13 * 540 / 1170 = 6; without a camera
// both are zero.
glm::vec2 CameraBorderGizmo::Size() const {
    const engine::Camera* camera = MyCamera.Get();
    const float height = camera ? 2.0f * camera->OrthographicSize : 0.0f;
    return {ScreenShape.y > 0.0f ? height * ScreenShape.x / ScreenShape.y : 0.0f, height};
}

void CameraBorderGizmo::OnStart() {
    const engine::Camera* camera = MyCamera.Get();
    if (!camera) return;
    const glm::vec3 at = camera->GetTransform().Position();
    engine::SceneObject& outline = GetWorld().CreateObject("CameraBorder", &GetObject());
    outline.GetTransform().SetPosition({at.x, at.y, GetTransform().Position().z});
    WireRectangle::Build(outline, glm::vec2(0.0f), Size(), engine::Color{1.0f, 0.1f, 0.1f, 1.0f});
}

}  // namespace LevelEditors
