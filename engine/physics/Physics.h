#pragma once
#include <limits>
#include <optional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

// Queries against the box colliders of the running world (World::Current()). Inactive objects and
// switched-off colliders are never hit. Hits come nearest first; equal distances in the order the
// objects were made. Directions need not be unit length; a zero direction casts nowhere and only
// finds what overlaps at the start.
class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Every collider that a box, moved from its centre along the direction by up to maxDistance,
    // touches on the way, boxes that overlap it where it starts included (at distance 0).
    static std::vector<RaycastHit> BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                              const glm::vec3& direction,
                                              const glm::quat& orientation = glm::quat(1, 0, 0, 0),
                                              float maxDistance = Infinity);
    // The nearest collider along the ray, or nothing.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity);
    // Every collider that overlaps the box.
    static std::vector<Ref<BoxCollider>> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                    const glm::quat& orientation = glm::quat(1, 0, 0, 0));
};

}  // namespace engine
