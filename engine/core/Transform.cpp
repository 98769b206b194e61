/*
 * Works out world poses from local ones along the parent chain and turns world values back into
 * local ones. Setters change only local values and mark the cached world pose stale; the next read
 * refreshes it, parents first. A fresh transform therefore has only fresh ancestors, which lets
 * the marking stop at the first stale transform it meets.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace engine {

glm::quat QuatFromEuler(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first, hence z, x, y.
    return glm::normalize(qy * qx * qz);
}

// Brings -90 to 270. Values a hair below 360 become 0, so rounding noise around zero does not flip
// between 0 and 360.
static float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    if (d >= 359.9999f) d = 0.0f;
    return d;
}

glm::vec3 EulerFromQuat(const glm::quat& q) {
    // Inverse of R = Ry * Rx * Rz.
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]
    float sinX = -m[2][1];
    // Rounding can push the value just past 1, where asin gives NaN.
    sinX = std::clamp(sinX, -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y, z;
    // Within about 0.26 degrees of straight up or down the cosine of x nearly vanishes, and with
    // it both arguments of each atan2 below.
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the turn about z into y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// Scaling the rotation's columns applies scale first, then rotation, then translation.
glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::mat4_cast(_localRotation);
    m[0] *= _localScale.x;
    m[1] *= _localScale.y;
    m[2] *= _localScale.z;
    m[3] = glm::vec4(_localPosition, 1.0f);
    return m;
}

void Transform::MarkStale() {
    _stale = true;
    for (Transform* child : _children) child->Moved();
}

void Transform::Refresh() const {
    if (!_stale) return;
    if (_parent) {
        _parent->Refresh();
        _world = _parent->_world * LocalMatrix();
        _worldRotation = _parent->_worldRotation * _localRotation;
        // Multiplied axis by axis, without regard to rotations between the levels.
        _lossyScale = _parent->_lossyScale * _localScale;
    } else {
        _world = LocalMatrix();
        _worldRotation = _localRotation;
        _lossyScale = _localScale;
    }
    _stale = false;
}

glm::mat4 Transform::LocalToWorld() const {
    Refresh();
    return _world;
}

glm::vec3 Transform::Position() const {
    if (!_parent) return _localPosition;
    Refresh();
    return glm::vec3(_world[3]);
}

void Transform::SetPosition(const glm::vec3& world) {
    if (!_parent) {
        SetLocalPosition(world);
        return;
    }
    SetLocalPosition(glm::vec3(_parent->WorldToLocal() * glm::vec4(world, 1.0f)));
}

glm::quat Transform::Rotation() const {
    Refresh();
    return _worldRotation;
}

void Transform::SetRotation(const glm::quat& world) {
    if (!_parent) {
        SetLocalRotation(world);
        return;
    }
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(glm::inverse(_parent->Rotation()) * world);
}

glm::vec3 Transform::LossyScale() const {
    Refresh();
    return _lossyScale;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf counts a transform as its own child, so this also catches parent == this.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("\"" + _owner.Name + "\" cannot be put under \"" + parent->_owner.Name +
                   (parent == this ? "\": an object is never its own parent" : "\", which lies below it"));
        return;
    }
    // The world pose must be read before the links change, as it depends on the old parent.
    glm::vec3 position = Position();
    glm::quat rotation = Rotation();
    glm::vec3 scale = LossyScale();
    if (_parent) {
        auto& siblings = _parent->_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    _parent = parent;
    if (_parent) _parent->_children.push_back(this);
    // The local values are the same, but under another parent they give another world pose.
    Moved();
    // An object at x = 12 put under a plain parent at x = 10 gets local x = 2; a scale of 2 under
    // a parent scale of 4 becomes 0.5. Without this step the local values stay and the object
    // jumps.
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        glm::vec3 parentScale = _parent ? _parent->LossyScale() : glm::vec3(1.0f);
        SetLocalScale(scale / parentScale);
    }
}

// Direct children only; the first living one of that name, or null.
Transform* Transform::FindChild(const std::string& name) const {
    for (Transform* c : _children)
        if (c->_owner.Name == name && !c->_owner.IsDestroyed()) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = this; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace engine
