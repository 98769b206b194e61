#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Transform;
class Trackable;

// Makes tweens on the current world's manager (there must be a current world). Each starts at
// once (its start values are taken when it first plays), uses the default easing unless told
// otherwise, and dies with the object it moves. Keep a TweenHandle, not the returned reference,
// beyond the current frame: a finished tween is freed.
class Tweens {
public:
    static TweenManager& Manager();

    static Tween& Move(Transform& transform, const glm::vec3& worldPosition, float duration);
    static Tween& LocalMove(Transform& transform, const glm::vec3& localPosition, float duration);
    // Shortest way to the rotation, given as a quaternion or as Euler angles in degrees.
    static Tween& Rotate(Transform& transform, const glm::quat& worldRotation, float duration);
    static Tween& Rotate(Transform& transform, const glm::vec3& worldEulerDegrees, float duration);
    static Tween& LocalRotate(Transform& transform, const glm::quat& localRotation, float duration);
    static Tween& LocalRotate(Transform& transform, const glm::vec3& localEulerDegrees, float duration);
    // Turns by an angle about the object's own axis, from its rotation when the tween begins.
    static Tween& LocalRotateBy(Transform& transform, const glm::vec3& localAxis, float degrees, float duration);
    static Tween& Scale(Transform& transform, const glm::vec3& localScale, float duration);

    // Any float or glm vector read and written through accessors (a rectangle's size, a
    // material float, a colour); it dies with the target.
    template <class T>
    static Tween& To(const Trackable& target, std::type_identity_t<std::function<T()>> getter,
                     std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue, float duration) {
        return Manager().Add(std::make_unique<ValueTween<T>>(target, std::move(getter), std::move(setter), endValue, duration));
    }

    // An empty sequence, running; append to it in the same frame.
    static Sequence& NewSequence();

    static void KillAll();
    // Complete every running tween, then kill all.
    static void CompleteAll();
    static void KillTweensOf(const Trackable& target);
    static void CompleteTweensOf(const Trackable& target);
    // The object's place moved this far in the world: its moves go there too.
    static void ShiftMovesOf(const Trackable& target, const glm::vec3& offset);
};

}  // namespace engine
