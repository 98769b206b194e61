/*
 * Gives a box component its world-space shape and enters it in the collider index only between
 * activation and deactivation.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/ColliderIndex.h"

namespace engine {

BoxCollider::~BoxCollider() { ColliderIndex::Remove(*this); }

glm::vec3 BoxCollider::WorldCenter() const { return GetTransform().TransformPoint(Center); }

OrientedBox BoxCollider::WorldBox() const {
    const Transform& t = GetTransform();
    // Size is the full edge length: a Size of 2 at scale 3 gives a half extent of 3.
    return OrientedBox::FromRotation(WorldCenter(), Size * 0.5f * t.LossyScale(), t.Rotation());
}

void BoxCollider::OnActivate() { ColliderIndex::Add(*this); }

void BoxCollider::OnDeactivate() { ColliderIndex::Remove(*this); }

}  // namespace engine
