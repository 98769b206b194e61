/*
 * Drives the finger with looping position tweens, one handle for drags and one for taps. Each new
 * gesture begins with Kill, so the previous movement ends and the finger starts from its resting
 * pose. The request is kept in _gesture and its still position in _holdPos, from which
 * FollowMovedPoints and Hold work. OnCreate has to come first, because Kill restores the pose
 * recorded there.
 */
#include "game/tutorials/TutorialFinger.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Tutorials {

namespace {
// One movement, repeated from its start for as long as it is shown.
engine::Tween& Glide(engine::Transform& transform, const glm::vec3& from, const glm::vec3& to) {
    transform.SetPosition(from);
    return engine::Tweens::Move(transform, to, TutorialFinger::ShowSpeed).SetLoops(-1, engine::LoopType::Restart);
}
}  // namespace

void TutorialFinger::OnCreate() {
    _killPos = GetTransform().Position();
    _killRot = GetTransform().Rotation();
}

void TutorialFinger::ShowWithFinger(const glm::vec3& startPos, const glm::vec3& endPos) {
    Kill();
    // The points are kept as given, before ShowPosZ replaces their z, so FollowMovedPoints passes
    // the caller's own points to its mapping.
    _gesture = {false, startPos, endPos};
    _holdPos = {startPos.x, startPos.y, ShowPosZ};
    _showWithFingerInstance = Glide(GetTransform(), {startPos.x, startPos.y, ShowPosZ}, {endPos.x, endPos.y, ShowPosZ});
}

void TutorialFinger::PointWithFinger(const glm::vec3& point, float offSet, TutFingerPointOrientation orientation) {
    Kill();
    _gesture = {true, point, point, offSet, orientation};
    engine::Transform& transform = GetTransform();
    const float j = PointJumpOffSet;
    glm::vec2 target{point.x, point.y};
    glm::vec2 start = target;
    float angle = 0.0f;
    // The orientation tells where the point lies as seen from the finger. For Below, a point at y
    // 3 with offSet 0.5 gives target y 3.5 and start y 4.5, so the finger repeatedly moves down
    // from 4.5 to 3.5.
    switch (orientation) {
        case TutFingerPointOrientation::Below:
            target.y += offSet;
            start = {target.x, target.y + j};
            angle = PointWithFingerBelowAngleOffSetZ;
            break;
        case TutFingerPointOrientation::Above:
            target.y -= offSet;
            start = {target.x, target.y - j};
            angle = PointWithFingerAboveAngleOffSetZ;
            break;
        case TutFingerPointOrientation::Right:
            target.x -= offSet;
            start = {target.x - j, target.y};
            angle = PointWithFingerRightAngleOffSetZ;
            break;
        case TutFingerPointOrientation::Left:
            target.x += offSet;
            start = {target.x + j, target.y};
            angle = PointWithFingerLeftAngleOffSetZ;
            break;
        default:
            // An unknown side: the finger stays as it is and moves towards the point itself.
            _holdPos = {point.x, point.y, ShowPosZ};
            // Kill has just put the finger at rest, so this movement starts from the resting
            // place.
            _pointWithFingerInstance = engine::Tweens::Move(transform, {point.x, point.y, ShowPosZ}, ShowSpeed)
                                           .SetLoops(-1, engine::LoopType::Restart);
            return;
    }
    // The turn is built on the resting rotation, not the current one, so repeated calls do not add
    // up.
    transform.SetRotation(_killRot * glm::angleAxis(glm::radians(angle), glm::vec3(0.0f, 0.0f, 1.0f)));
    _holdPos = {target, ShowPosZ};
    _pointWithFingerInstance = Glide(transform, {start, ShowPosZ}, {target, ShowPosZ});
}

void TutorialFinger::FollowMovedPoints(const std::function<glm::vec3(const glm::vec3&)>& movedPoint) {
    if (!IsShowing()) return;
    const Gesture was = _gesture;
    // Read before the gesture is shown again, because both show methods call Kill, which clears
    // _isHeld.
    const bool wasHeld = _isHeld;
    if (was.IsPointing) PointWithFinger(movedPoint(was.From), was.OffSet, was.Orientation);
    else ShowWithFinger(movedPoint(was.From), movedPoint(was.To));
    if (wasHeld) Hold();
}

void TutorialFinger::Hold() {
    if (!IsShowing()) return;
    _showWithFingerInstance.Kill();
    _pointWithFingerInstance.Kill();
    GetTransform().SetPosition(_holdPos);
    // With both tweens killed, this flag alone keeps IsShowing true, so FollowMovedPoints still
    // moves a held finger.
    _isHeld = true;
}

void TutorialFinger::Kill() {
    _isHeld = false;
    _showWithFingerInstance.Kill();
    _pointWithFingerInstance.Kill();
    GetTransform().SetPosition(_killPos);
    GetTransform().SetRotation(_killRot);
}

}  // namespace Tutorials
