/*
 * Small helpers for positions, collider sizes, rigidbodies and bounded integers. The Change and
 * Anchored setters read the whole position, replace one axis and write it back, so the other axes
 * keep their values. The GetMyOffSet functions only return a shifted point and leave the transform
 * where it is.
 */
#include "game/common/CorvaneExtensionMethods.h"

#include <algorithm>
#include <limits>

void CorvaneExtensionMethods::ChangeX(engine::Transform& transform, float value) {
    glm::vec3 p = transform.Position();
    transform.SetPosition({value, p.y, p.z});
}

void CorvaneExtensionMethods::ChangeY(engine::Transform& transform, float value) {
    glm::vec3 p = transform.Position();
    transform.SetPosition({p.x, value, p.z});
}

void CorvaneExtensionMethods::ChangeZ(engine::Transform& transform, float value) {
    glm::vec3 p = transform.Position();
    transform.SetPosition({p.x, p.y, value});
}

void CorvaneExtensionMethods::ChangeLocalX(engine::Transform& transform, float value) {
    glm::vec3 p = transform.LocalPosition();
    transform.SetLocalPosition({value, p.y, p.z});
}

void CorvaneExtensionMethods::ChangeLocalY(engine::Transform& transform, float value) {
    glm::vec3 p = transform.LocalPosition();
    transform.SetLocalPosition({p.x, value, p.z});
}

void CorvaneExtensionMethods::ChangeLocalZ(engine::Transform& transform, float value) {
    glm::vec3 p = transform.LocalPosition();
    transform.SetLocalPosition({p.x, p.y, value});
}

// The shift runs along the world axis, whatever the transform's rotation: from (1, 2, 3) a value
// of 5 gives (6, 2, 3).
glm::vec3 CorvaneExtensionMethods::GetMyOffSetX(const engine::Transform& transform, float value) {
    return transform.Position() + glm::vec3(value, 0.0f, 0.0f);
}

glm::vec3 CorvaneExtensionMethods::GetMyOffSetY(const engine::Transform& transform, float value) {
    return transform.Position() + glm::vec3(0.0f, value, 0.0f);
}

glm::vec3 CorvaneExtensionMethods::GetMyOffSetZ(const engine::Transform& transform, float value) {
    return transform.Position() + glm::vec3(0.0f, 0.0f, value);
}

void CorvaneExtensionMethods::AnchoredX(engine::UIRect& rect, float value) {
    glm::vec2 p = rect.AnchoredPosition();
    rect.SetAnchoredPosition({value, p.y});
}

void CorvaneExtensionMethods::AnchoredY(engine::UIRect& rect, float value) {
    glm::vec2 p = rect.AnchoredPosition();
    rect.SetAnchoredPosition({p.x, value});
}

glm::vec3 CorvaneExtensionMethods::GetWorldSizeOfBounds(const engine::BoxCollider& thisBoxCollider,
                                                        const engine::Transform& myTransform) {
    glm::vec3 localHalf = thisBoxCollider.Size * 0.5f;
    // The 0 in the fourth component leaves the translation out, so the half size is scaled and
    // rotated but not moved.
    glm::vec3 worldHalf = glm::vec3(myTransform.LocalToWorld() * glm::vec4(localHalf, 0.0f));
    // Undoing the rotation brings the result back to the box's own axes, measured from centre to
    // face: a Size of (2, 4, 2) at a uniform scale of 3 gives (3, 6, 3).
    return glm::inverse(myTransform.Rotation()) * worldHalf;
}

CorvaneExtensionMethods::RigidbodyLastState CorvaneExtensionMethods::Freeze(engine::Rigidbody& thisRigidbody) {
    // The velocities must be copied before they are zeroed below. Only these two are passed on, so
    // a caller that unfreezes the body has to reset IsKinematic itself.
    RigidbodyLastState last(thisRigidbody.Velocity, thisRigidbody.AngularVelocity);
    thisRigidbody.Velocity = glm::vec3(0.0f);
    thisRigidbody.AngularVelocity = glm::vec3(0.0f);
    thisRigidbody.IsKinematic = true;
    return last;
}

// Writes intToSet with two exceptions: a negative value stores 0, and the largest int stores
// thisInt instead. So -5 gives 0 and 12 gives 12.
void CorvaneExtensionMethods::SafeSet(int thisInt, int intToSet, int& protectedInt) {
    if (intToSet < 0) protectedInt = 0;
    else if (intToSet == std::numeric_limits<int>::max()) protectedInt = thisInt;
    else protectedInt = intToSet;
}

int CorvaneExtensionMethods::SaturatingSum(int value, int64_t change) {
    // Adding in 64 bits lets the sum pass the int range before it is clamped: 2147483647 + 10
    // stays at 2147483647 instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<int64_t>(value + change, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
