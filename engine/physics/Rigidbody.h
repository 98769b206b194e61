#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

// A body's motion state. Nothing simulates it here: the values are kept for whoever reads them.
class Rigidbody : public Component {
public:
    glm::vec3 Velocity{0.0f};
    glm::vec3 AngularVelocity{0.0f};  // radians per second about each world axis
    // A kinematic body is not moved by the simulation.
    bool IsKinematic = false;
};

}  // namespace engine
