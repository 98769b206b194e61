#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

class Transform;

// Turns a transform by an angle about one of its own axes, from wherever it stands when it
// begins; a whole turn (360) or more spins all the way round.
class RotateByTween : public Tween {
public:
    RotateByTween(Transform& transform, const glm::vec3& localAxis, float degrees, float duration);

protected:
    void OnBegin() override;
    void OnUpdate(float t) override;

private:
    Transform& _transform;
    glm::vec3 _axis;
    float _degrees;
    glm::quat _from{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace engine
