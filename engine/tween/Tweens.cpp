/*
 * Builds the tween object for each kind of change and hands it to the manager of the current
 * world, which owns it from then on; the returned reference serves for chaining options. The
 * manager is looked up on every call, so making, killing and completing act on whichever world is
 * current at that moment.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/World.h"
#include "engine/tween/MoveTween.h"
#include "engine/tween/RotateByTween.h"
#include "engine/tween/RotateTween.h"

namespace engine {

namespace {

Tween& PositionTween(Transform& transform, const glm::vec3& to, MoveTween::Space space, float duration) {
    return Tweens::Manager().Add(std::make_unique<MoveTween>(transform, to, space, duration));
}

Tween& Turn(Transform& transform, const glm::quat& to, RotateTween::Space space, float duration) {
    return Tweens::Manager().Add(std::make_unique<RotateTween>(transform, to, space, duration));
}

}  // namespace

TweenManager& Tweens::Manager() { return TweenManager::Of(World::Current()); }

Tween& Tweens::Move(Transform& transform, const glm::vec3& worldPosition, float duration) {
    return PositionTween(transform, worldPosition, MoveTween::Space::World, duration);
}

Tween& Tweens::LocalMove(Transform& transform, const glm::vec3& localPosition, float duration) {
    return PositionTween(transform, localPosition, MoveTween::Space::Local, duration);
}

Tween& Tweens::Rotate(Transform& transform, const glm::quat& worldRotation, float duration) {
    return Turn(transform, worldRotation, RotateTween::Space::World, duration);
}

// The angles become an orientation before the tween is made, so whole turns are lost: 370 degrees
// about one axis ends as 10. LocalRotateBy passes its angle on as given.
Tween& Tweens::Rotate(Transform& transform, const glm::vec3& worldEulerDegrees, float duration) {
    return Turn(transform, QuatFromEuler(worldEulerDegrees), RotateTween::Space::World, duration);
}

Tween& Tweens::LocalRotate(Transform& transform, const glm::quat& localRotation, float duration) {
    return Turn(transform, localRotation, RotateTween::Space::Local, duration);
}

Tween& Tweens::LocalRotate(Transform& transform, const glm::vec3& localEulerDegrees, float duration) {
    return Turn(transform, QuatFromEuler(localEulerDegrees), RotateTween::Space::Local, duration);
}

Tween& Tweens::LocalRotateBy(Transform& transform, const glm::vec3& localAxis, float degrees, float duration) {
    return Manager().Add(std::make_unique<RotateByTween>(transform, localAxis, degrees, duration));
}

// The accessors hold a bare pointer to the transform, so the tween is bound to the transform's
// object and goes inactive with it. That object is also the target by which KillTweensOf finds
// this tween.
Tween& Tweens::Scale(Transform& transform, const glm::vec3& localScale, float duration) {
    Transform* t = &transform;
    return To<glm::vec3>(
        transform.GetObject(), [t] { return t->LocalScale(); }, [t](const glm::vec3& s) { t->SetLocalScale(s); },
        localScale, duration);
}

// An empty sequence has no length, so without a delay its first tick completes it, and a sequence
// that has begun takes no more additions.
Sequence& Tweens::NewSequence() { return Manager().Add(std::make_unique<Sequence>()); }

void Tweens::KillAll() { Manager().KillAll(); }

void Tweens::CompleteAll() { Manager().CompleteAll(); }

void Tweens::KillTweensOf(const Trackable& target) { Manager().KillTweensOf(target); }

void Tweens::CompleteTweensOf(const Trackable& target) { Manager().CompleteTweensOf(target); }

void Tweens::ShiftMovesOf(const Trackable& target, const glm::vec3& offset) { Manager().ShiftMovesOf(target, offset); }

}  // namespace engine
