/*
 * Projects a world point through the main camera and keeps only the x and y of the result.
 */
#include "engine/physics/PointerAt.h"

#include "engine/platform/Log.h"
#include "engine/render/Camera.h"

namespace engine {

glm::vec2 PointerAt(const glm::vec3& world) {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Error("There is no active main camera!");
        return glm::vec2(0.0f);
    }
    return glm::vec2(camera->WorldToScreenPoint(world));
}

}  // namespace engine
