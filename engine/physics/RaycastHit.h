#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

namespace engine {

// One collider met by a ray or a box cast.
struct RaycastHit {
    Ref<BoxCollider> Collider;
    // How far the ray or the cast box travelled before it touched; 0 when it started inside.
    float Distance = 0.0f;
    // A ray: where it enters the box. A box cast: the centre of the cast box at the moment of contact.
    glm::vec3 Point{0.0f};
};

}  // namespace engine
