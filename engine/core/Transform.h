#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class SceneObject;

// Euler angles in degrees, applied z first, then x, then y.
glm::quat QuatFromEuler(const glm::vec3& degrees);
// The Euler angles of a rotation, each in 0..360.
glm::vec3 EulerFromQuat(const glm::quat& rotation);

// Position, rotation and scale of a scene object relative to its parent. The world pose is
// worked out when asked and kept until this transform or one above it changes.
class Transform {
public:
    explicit Transform(SceneObject& owner) : _owner(owner) {}

    SceneObject& GetObject() const { return _owner; }

    const glm::vec3& LocalPosition() const { return _localPosition; }
    const glm::quat& LocalRotation() const { return _localRotation; }
    const glm::vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(const glm::vec3& p) {
        _localPosition = p;
        Moved();
    }
    void SetLocalRotation(const glm::quat& r) {
        _localRotation = glm::normalize(r);
        Moved();
    }
    void SetLocalScale(const glm::vec3& s) {
        _localScale = s;
        Moved();
    }
    glm::vec3 LocalEulerAngles() const { return EulerFromQuat(_localRotation); }
    void SetLocalEulerAngles(const glm::vec3& degrees) {
        _localRotation = QuatFromEuler(degrees);  // already unit length
        Moved();
    }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 EulerAngles() const { return EulerFromQuat(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }
    // Accumulated scale along the object's own axes.
    glm::vec3 LossyScale() const;

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorld() const;
    glm::mat4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;  // rotation only
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

    Transform* Parent() const { return _parent; }
    // Keeps the world pose when worldPositionStays is true. A parent that lies below this
    // transform (or is this one) is refused with a log line: the hierarchy stays a tree.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& Children() const { return _children; }
    size_t ChildCount() const { return _children.size(); }
    Transform* Child(size_t i) const { return _children[i]; }
    Transform* FindChild(const std::string& name) const;
    bool IsChildOf(const Transform& ancestor) const;

private:
    // This pose changed: the world poses of this transform and all below it are out of date.
    // Inline: a pose moved again before anything read it is stale already, and all below it.
    void Moved() {
        if (!_stale) MarkStale();
    }
    void MarkStale();
    void Refresh() const;

    SceneObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    glm::vec3 _localPosition{0.0f};
    glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _localScale{1.0f};
    // The world pose as last worked out; stale here means stale everywhere below too.
    mutable glm::mat4 _world{1.0f};
    mutable glm::quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable glm::vec3 _lossyScale{1.0f};
    mutable bool _stale = true;
};

}  // namespace engine
