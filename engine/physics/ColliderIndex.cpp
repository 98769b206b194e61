#include "engine/physics/ColliderIndex.h"

#include "engine/physics/BoxCollider.h"

namespace engine {

std::vector<BoxCollider*>& ColliderIndex::Entries() {
    // Never freed, so a world that outlives the statics can still take its colliders out.
    static auto* all = new std::vector<BoxCollider*>();
    return *all;
}

void ColliderIndex::Add(BoxCollider& collider) {
    if (collider._indexSlot >= 0) return;
    collider._indexSlot = static_cast<int>(Entries().size());
    Entries().push_back(&collider);
}

void ColliderIndex::Remove(BoxCollider& collider) {
    if (collider._indexSlot < 0) return;
    auto& all = Entries();
    BoxCollider* last = all.back();
    all[collider._indexSlot] = last;
    last->_indexSlot = collider._indexSlot;
    all.pop_back();
    collider._indexSlot = -1;
}

}  // namespace engine
