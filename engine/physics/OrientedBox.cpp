#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

OrientedBox OrientedBox::FromRotation(const glm::vec3& center, const glm::vec3& halfExtents, const glm::quat& rotation) {
    glm::mat3 r = glm::mat3_cast(glm::normalize(rotation));
    return {center, {r[0], r[1], r[2]}, glm::abs(halfExtents)};
}

float OrientedBox::ProjectedRadius(const glm::vec3& axis) const {
    return std::abs(glm::dot(Axes[0], axis)) * HalfExtents.x + std::abs(glm::dot(Axes[1], axis)) * HalfExtents.y +
           std::abs(glm::dot(Axes[2], axis)) * HalfExtents.z;
}

std::optional<float> OrientedBox::SweepTo(const OrientedBox& other, const glm::vec3& direction, float maxDistance) const {
    // Separating axes of two boxes: the six face normals and the nine edge crosses. At every moment of
    // a straight sweep the boxes overlap exactly when their shadows overlap on all of them, so the
    // moments of overlap are the intersection of one interval per axis: an exact cast for any pose.
    std::array<glm::vec3, 15> axes;
    size_t count = 0;
    for (const auto& a : Axes) axes[count++] = a;
    for (const auto& b : other.Axes) axes[count++] = b;
    for (const auto& a : Axes)
        for (const auto& b : other.Axes) {
            glm::vec3 cross = glm::cross(a, b);
            // Parallel edges give no axis of their own; their face normals already cover them.
            if (glm::dot(cross, cross) > 1e-10f) axes[count++] = cross;
        }

    const glm::vec3 offset = other.Center - Center;
    float enter = -std::numeric_limits<float>::infinity();
    float exit = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < count; ++i) {
        const glm::vec3& axis = axes[i];
        float gap = glm::dot(offset, axis);
        float reach = ProjectedRadius(axis) + other.ProjectedRadius(axis);
        float speed = glm::dot(direction, axis);
        if (std::abs(speed) < 1e-12f) {
            if (std::abs(gap) > reach) return std::nullopt;  // apart on this axis for the whole sweep
            continue;
        }
        float t0 = (gap - reach) / speed, t1 = (gap + reach) / speed;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit || exit < 0.0f || enter > maxDistance) return std::nullopt;
    }
    return std::max(enter, 0.0f);
}

bool OrientedBox::Overlaps(const OrientedBox& other) const { return SweepTo(other, glm::vec3(0.0f), 0.0f).has_value(); }

std::optional<float> OrientedBox::RayEntry(const Ray& ray, float maxDistance) const {
    const glm::vec3 local = ray.Origin - Center;
    float enter = 0.0f, exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        float position = glm::dot(Axes[i], local);
        float speed = glm::dot(Axes[i], ray.Direction);
        float half = HalfExtents[i];
        if (std::abs(speed) < 1e-12f) {
            if (std::abs(position) > half) return std::nullopt;
            continue;
        }
        float t0 = (-half - position) / speed, t1 = (half - position) / speed;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        exit = std::min(exit, t1);
        if (enter > exit) return std::nullopt;
    }
    return enter;
}

}  // namespace engine
