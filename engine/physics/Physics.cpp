/*
 * Answers box casts, ray casts and overlap tests by trying every indexed collider of the current
 * world in turn. Each query builds its shape once, normalizes any direction, lets OrientedBox do
 * the geometry and sorts what it found. Without a current world the results are empty.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/ColliderIndex.h"

namespace engine {

namespace {

// Calls visit(collider, box) for every queryable collider of the running world.
template <class Visit>
void ForEachCollider(Visit visit) {
    if (!World::HasCurrent()) return;
    const World& world = World::Current();
    // The index holds the colliders of every world, so those of other worlds are passed over here.
    for (BoxCollider* collider : ColliderIndex::All())
        if (&collider->GetWorld() == &world) visit(*collider, collider->WorldBox());
}

// With a unit direction, distances come out in world units: (0, 0, 4) becomes (0, 0, 1). A zero
// vector stays zero instead of being divided by zero.
glm::vec3 UnitOrZero(const glm::vec3& v) {
    float length = glm::length(v);
    return length > 0.0f ? v / length : glm::vec3(0.0f);
}

// The instance id settles ties, because the index order changes whenever a removal moves the last
// collider into the gap.
void SortNearestFirst(std::vector<RaycastHit>& hits) {
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.Distance != b.Distance) return a.Distance < b.Distance;
        return a.Collider->GetObject().GetInstanceId() < b.Collider->GetObject().GetInstanceId();
    });
}

}  // namespace

std::vector<RaycastHit> Physics::BoxCastAll(const glm::vec3& center, const glm::vec3& halfExtents,
                                            const glm::vec3& direction, const glm::quat& orientation,
                                            float maxDistance) {
    const OrientedBox cast = OrientedBox::FromRotation(center, halfExtents, orientation);
    const glm::vec3 unit = UnitOrZero(direction);
    // A negative distance counts as zero, which still finds what overlaps at the start.
    const float reach = std::max(maxDistance, 0.0f);
    std::vector<RaycastHit> hits;
    ForEachCollider([&](BoxCollider& collider, const OrientedBox& box) {
        // The stored point is the cast box's centre at first touch, not the contact point: from
        // the origin along x, a distance of 2 gives (2, 0, 0).
        if (auto distance = cast.SweepTo(box, unit, reach))
            hits.push_back({Ref<BoxCollider>(&collider), *distance, center + unit * *distance});
    });
    SortNearestFirst(hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
    const Ray unit{ray.Origin, UnitOrZero(ray.Direction)};
    const float reach = std::max(maxDistance, 0.0f);
    std::vector<RaycastHit> hits;
    ForEachCollider([&](BoxCollider& collider, const OrientedBox& box) {
        if (auto distance = box.RayEntry(unit, reach))
            hits.push_back({Ref<BoxCollider>(&collider), *distance, unit.Origin + unit.Direction * *distance});
    });
    SortNearestFirst(hits);
    return hits;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    auto hits = RaycastAll(ray, maxDistance);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<Ref<BoxCollider>> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                  const glm::quat& orientation) {
    const OrientedBox probe = OrientedBox::FromRotation(center, halfExtents, orientation);
    std::vector<Ref<BoxCollider>> found;
    ForEachCollider([&](BoxCollider& collider, const OrientedBox& box) {
        if (probe.Overlaps(box)) found.emplace_back(&collider);
    });
    std::stable_sort(found.begin(), found.end(), [](const Ref<BoxCollider>& a, const Ref<BoxCollider>& b) {
        return a->GetObject().GetInstanceId() < b->GetObject().GetInstanceId();
    });
    return found;
}

}  // namespace engine
