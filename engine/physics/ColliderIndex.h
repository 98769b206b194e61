#pragma once
#include <vector>

namespace engine {

class BoxCollider;

// The colliders that take part in queries: active, enabled, not destroyed. Colliders enter and
// leave it themselves, so a query walks only these instead of every object of the world.
class ColliderIndex {
public:
    static void Add(BoxCollider& collider);
    static void Remove(BoxCollider& collider);
    // The queryable colliders of every world, in no particular order.
    static const std::vector<BoxCollider*>& All() { return Entries(); }

private:
    static std::vector<BoxCollider*>& Entries();
};

}  // namespace engine
