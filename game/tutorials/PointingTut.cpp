/*
 * Shows a panel with the finger beside it, then leaves a routine to take both away. Derived hints
 * supply only the place.
 */
#include "game/tutorials/PointingTut.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/tutorials/TutorialFinger.h"

namespace Tutorials {

void PointingTut::ShowAt(const glm::vec3& point) {
    if (engine::SceneObject* info = Info.Get()) info->SetActive(true);
    if (TutorialFinger* finger = Finger.Get())
        finger->PointWithFinger(point, PointWithFingerOffSetY, TutorialFinger::TutFingerPointOrientation::Below);
    // A repeated call replaces the waiting routine, so the earlier one cannot close the panel
    // before the new minimum time is over.
    StopRoutine(_closing);
    _closing = StartRoutine(CloseOnNextPress());
}

void PointingTut::DisableTutorial() {
    if (engine::SceneObject* info = Info.Get()) info->SetActive(false);
    if (TutorialFinger* finger = Finger.Get()) finger->Kill();
}

engine::Routine PointingTut::CloseOnNextPress() {
    co_await engine::Seconds{MinShowSeconds};
    while (!GetWorld().GetInput().AnyKeyDownThisFrame()) co_await engine::NextInput{};
    DisableTutorial();
}

}  // namespace Tutorials
