/*
 * Blends an object's rotation from where it stands at the beginning to a given one, reading and
 * writing in the same space throughout.
 */
#include "engine/tween/RotateTween.h"

#include "engine/core/SceneObject.h"

namespace engine {

// _from is only a filler until OnBegin reads the real start. The goal is normalized because slerp
// expects unit quaternions.
RotateTween::RotateTween(Transform& transform, const glm::quat& to, Space space, float duration)
    : Tween(duration), _transform(transform), _space(space), _from(to), _to(glm::normalize(to)) {
    LinkTarget(transform.GetObject());
}

glm::quat RotateTween::Read() const {
    return _space == Space::World ? _transform.Rotation() : _transform.LocalRotation();
}

void RotateTween::Write(const glm::quat& rotation) {
    if (_space == Space::World) _transform.SetRotation(rotation);
    else _transform.SetLocalRotation(rotation);
}

void RotateTween::OnBegin() { _from = Read(); }

void RotateTween::OnUpdate(float t) {
    // glm's three-argument slerp takes the shorter arc; the ends are set as given.
    if (t == 0.0f) Write(_from);
    else if (t == 1.0f) Write(_to);
    else Write(glm::slerp(_from, _to, t));
}

}  // namespace engine
