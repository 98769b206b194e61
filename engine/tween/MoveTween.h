#pragma once
#include <glm/glm.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Moves a transform to a point, in the world or in its parent's space. Its way can be shifted
// while it runs, when the place it is going to has moved.
class MoveTween : public Tween {
public:
    enum class Space { World, Local };

    MoveTween(Transform& transform, const glm::vec3& to, Space space, float duration);

    // The way, and what is left of it, lies this far over in the world. A move in the space of a
    // parent is carried by the parent and stays as it is.
    void ShiftInWorld(const glm::vec3& offset);

protected:
    void OnBegin() override;
    void OnUpdate(float t) override;

private:
    bool MovesInWorld() const;

    Transform& _transform;
    Space _space;
    glm::vec3 _from;
    glm::vec3 _to;
};

}  // namespace engine
