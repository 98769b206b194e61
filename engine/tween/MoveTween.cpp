#include "engine/tween/MoveTween.h"

#include "engine/core/SceneObject.h"

namespace engine {

MoveTween::MoveTween(Transform& transform, const glm::vec3& to, Space space, float duration)
    : Tween(duration), _transform(transform), _space(space), _from(to), _to(to) {
    LinkTarget(transform.GetObject());
}

bool MoveTween::MovesInWorld() const { return _space == Space::World || !_transform.Parent(); }

void MoveTween::ShiftInWorld(const glm::vec3& offset) {
    if (!MovesInWorld()) return;
    // One not begun yet takes its start where the object is when it begins.
    if (HasBegun()) _from += offset;
    _to += offset;
}

void MoveTween::OnBegin() { _from = _space == Space::World ? _transform.Position() : _transform.LocalPosition(); }

void MoveTween::OnUpdate(float t) {
    // glm::mix gives the end points exactly at 0 and 1.
    const glm::vec3 at = glm::mix(_from, _to, t);
    if (_space == Space::World) _transform.SetPosition(at);
    else _transform.SetLocalPosition(at);
}

}  // namespace engine
