#pragma once
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Turns a transform to a rotation the shortest way, in world or in local space.
class RotateTween : public Tween {
public:
    enum class Space { World, Local };

    RotateTween(Transform& transform, const glm::quat& to, Space space, float duration);

protected:
    void OnBegin() override;
    void OnUpdate(float t) override;

private:
    glm::quat Read() const;
    void Write(const glm::quat& rotation);

    Transform& _transform;
    Space _space;
    glm::quat _from;
    glm::quat _to;
};

}  // namespace engine
