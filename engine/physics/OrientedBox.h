#pragma once
#include <array>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"

namespace engine {

// A box in world space: its centre, its three unit axes and its half size along each of them.
// Boxes are closed: two boxes that only touch overlap.
struct OrientedBox {
    glm::vec3 Center{0.0f};
    std::array<glm::vec3, 3> Axes{glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    glm::vec3 HalfExtents{0.5f};

    static OrientedBox FromRotation(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation);

    // How far this box can move along the unit direction before it first touches the other box:
    // 0 when they overlap already, nothing when they stay apart over the whole distance.
    std::optional<float> SweepTo(const OrientedBox& other, const glm::vec3& direction, float maxDistance) const;
    bool Overlaps(const OrientedBox& other) const;
    // Distance along the ray to where it enters the box; 0 when the ray starts inside.
    std::optional<float> RayEntry(const Ray& ray, float maxDistance) const;

private:
    // Half the length of the box's shadow on an axis (the axis need not be unit length).
    float ProjectedRadius(const glm::vec3& axis) const;
};

}  // namespace engine
