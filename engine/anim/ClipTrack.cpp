/*
 * Turns timed keys into a value by linear interpolation and writes that value to one property of a
 * scene object. Construction sorts the keys, and the binary search in Evaluate relies on that
 * order. Evaluate and Apply are separate steps, with the caller carrying the value between them.
 * Euler tracks only fill in the caller's angles, so the object turns only when the caller sets the
 * rotation.
 */
#include "engine/anim/ClipTrack.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace engine {

ClipTrack::ClipTrack(std::string path, AnimatedProperty property, std::vector<Keyframe> keys)
    : _path(std::move(path)), _property(property), _keys(std::move(keys)) {
    // Stable, so keys that share a time keep the order they were given in, which decides the
    // values on either side of a jump.
    std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

ClipTrack::ClipTrack(std::string path, CustomSetter setter, std::vector<Keyframe> keys)
    : ClipTrack(std::move(path), AnimatedProperty::Custom, std::move(keys)) {
    // Set in the body because a delegating constructor cannot initialise members as well.
    _setter = std::move(setter);
}

float ClipTrack::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    // Finds the first key later than time. With keys (0, 0), (1, 10), (1, 20), (2, 30), time 1
    // gives 20 and time 1.5 gives 25, so two keys at one time make a step.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.Time - a.Time;
    if (span <= 0.0f) return b.Value;
    return a.Value + (b.Value - a.Value) * ((time - a.Time) / span);
}

bool ClipTrack::DrivesEulerAngles() const {
    return _property == AnimatedProperty::LocalEulerX || _property == AnimatedProperty::LocalEulerY ||
           _property == AnimatedProperty::LocalEulerZ;
}

void ClipTrack::Apply(SceneObject& target, float value, glm::vec3& eulerAngles) const {
    Transform& t = target.GetTransform();
    glm::vec3 p = t.LocalPosition();
    glm::vec3 s = t.LocalScale();
    switch (_property) {
        case AnimatedProperty::LocalPositionX: p.x = value; t.SetLocalPosition(p); break;
        case AnimatedProperty::LocalPositionY: p.y = value; t.SetLocalPosition(p); break;
        case AnimatedProperty::LocalPositionZ: p.z = value; t.SetLocalPosition(p); break;
        case AnimatedProperty::LocalScaleX: s.x = value; t.SetLocalScale(s); break;
        case AnimatedProperty::LocalScaleY: s.y = value; t.SetLocalScale(s); break;
        case AnimatedProperty::LocalScaleZ: s.z = value; t.SetLocalScale(s); break;
        case AnimatedProperty::LocalScale: t.SetLocalScale(glm::vec3(value)); break;
        case AnimatedProperty::Active: target.SetActive(value >= 0.5f); break;
        case AnimatedProperty::Custom:
            if (_setter) _setter(target, value);
            break;
        case AnimatedProperty::LocalEulerX: eulerAngles.x = value; break;
        case AnimatedProperty::LocalEulerY: eulerAngles.y = value; break;
        case AnimatedProperty::LocalEulerZ: eulerAngles.z = value; break;
    }
}

}  // namespace engine
