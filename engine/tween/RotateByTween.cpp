/*
 * Turns an object by a growing angle from the rotation it had at the beginning. Each update starts
 * again from _from, so rounding errors do not add up, and scaling the angle itself allows turns
 * beyond 180 degrees.
 */
#include "engine/tween/RotateByTween.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace engine {

RotateByTween::RotateByTween(Transform& transform, const glm::vec3& localAxis, float degrees, float duration)
    : Tween(duration), _transform(transform), _axis(0.0f, 1.0f, 0.0f), _degrees(degrees) {
    LinkTarget(transform.GetObject());
    // A near-zero axis cannot be normalized.
    if (glm::length(localAxis) < 1e-6f) {
        Log::Warning("A relative rotation of \"" + transform.GetObject().Name + "\" has no axis; it does not turn");
        _degrees = 0.0f;
    } else {
        _axis = glm::normalize(localAxis);
    }
}

void RotateByTween::OnBegin() { _from = _transform.LocalRotation(); }

void RotateByTween::OnUpdate(float t) {
    // Post-multiplied: the turn is about the object's own axis, whatever its parent does.
    _transform.SetLocalRotation(_from * glm::angleAxis(glm::radians(_degrees * t), _axis));
}

}  // namespace engine
