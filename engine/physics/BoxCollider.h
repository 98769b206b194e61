#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

// A box that physics queries and the pointer can hit. Centre and size are in the object's own
// units; the box turns and scales with the object. Switching the component off takes it out of
// every query, as does an inactive object.
class BoxCollider : public Component {
public:
    BoxCollider() = default;
    BoxCollider(const glm::vec3& center, const glm::vec3& size) : Center(center), Size(size) {}
    ~BoxCollider() override;

    glm::vec3 Center{0.0f};
    glm::vec3 Size{1.0f};

    glm::vec3 WorldCenter() const;
    // The box in world space: turned like the object, half extents scaled by its accumulated scale.
    OrientedBox WorldBox() const;

protected:
    // Joins the world's queries when it becomes active and enabled.
    void OnActivate() override;
    // Leaves them when it stops being active or enabled, and before it is destroyed.
    void OnDeactivate() override;

private:
    friend class ColliderIndex;
    int _indexSlot = -1;  // where the collider index keeps it, -1 while it is out of the queries
};

}  // namespace engine
