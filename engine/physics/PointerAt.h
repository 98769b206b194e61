#pragma once
#include <glm/glm.hpp>

namespace engine {

// The screen point where the main camera shows a world point: where a finger touches to reach it.
// The bottom-left corner, with a log line, when there is no main camera.
glm::vec2 PointerAt(const glm::vec3& world);

}  // namespace engine
