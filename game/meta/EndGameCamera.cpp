/*
 * Keeps a second camera switched off until the room is finished, then enables it and triggers the
 * closing animation. The animator gets its controller when a living room awakes, so that event has
 * to come before the finish for the move to play. The field of view is worked out from the
 * camera's pixel size at the start and whenever the screen is fitted again.
 */
#include "game/meta/EndGameCamera.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScreenFitting.h"
#include "engine/render/Camera.h"
#include "game/core/events/CoreEvents.h"
#include "game/meta/LivingRoomList.h"

using Core::Events::CoreEvents;

void EndGameCamera::OnCreate() { _myCamera = GetComponent<engine::Camera>(); }

void EndGameCamera::OnActivate() {
    CoreEvents::OnNewLivingRoomAwoken.AddListener(this, &EndGameCamera::OnNewLivingRoomAwoken);
    CoreEvents::OnRoomFinished.AddListener(this, &EndGameCamera::OnRoomFinished);
    engine::ScreenFitting<EndGameCamera>::Of(GetWorld()).Watch(*this);
}

void EndGameCamera::OnDeactivate() {
    CoreEvents::OnNewLivingRoomAwoken.RemoveListener(this, &EndGameCamera::OnNewLivingRoomAwoken);
    CoreEvents::OnRoomFinished.RemoveListener(this, &EndGameCamera::OnRoomFinished);
}

void EndGameCamera::OnStart() {
    FitToScreen();
    if (engine::Camera* camera = _myCamera.Get()) camera->SetEnabled(false);
}

void EndGameCamera::FitToScreen() {
    if (engine::Camera* camera = _myCamera.Get())
        camera->FieldOfView = Core::MainMenu::RoomCameraView::VerticalFieldOfView(camera->PixelWidth(), camera->PixelHeight());
}

float EndGameCamera::ClosingMoveSeconds() const {
    const engine::Animator* animator = _myAnimator.Get();
    const engine::AnimatorController* controller = animator ? animator->GetController().get() : nullptr;
    if (!controller) return 0.0f;
    const int trigger = engine::Animator::ParameterId(MetaEndAnimAnimatorParameter);
    for (const engine::AnimatorTransition& transition : controller->Transitions()) {
        // The same trigger is what OnRoomFinished sets, so the length found here belongs to the
        // move that it starts.
        if (transition.Condition != engine::AnimatorTransition::Kind::Trigger || transition.Parameter != trigger) continue;
        const engine::AnimatorState* state = controller->FindState(transition.To);
        // A target state without a motion does not end the search; a later transition on the same
        // trigger may still give a length.
        if (state && state->Motion) return state->Motion->Length();
    }
    return 0.0f;
}

void EndGameCamera::OnNewLivingRoomAwoken(Core::MainMenu::RoomManager*) {
    // The animator is added once and kept, so a later room just swaps the controller.
    if (!_myAnimator) _myAnimator = &GetObject().AddComponent<engine::Animator>();
    if (Core::MainMenu::LivingRoomList* list = LivingRoomList.Get())
        _myAnimator->SetController(list->GetCurrentAnimatorController());
}

void EndGameCamera::OnRoomFinished() {
    if (engine::Camera* camera = _myCamera.Get()) camera->SetEnabled(true);
    // Without an animator the camera still takes over, but it stands still.
    if (engine::Animator* animator = _myAnimator.Get()) animator->SetTrigger(MetaEndAnimAnimatorParameter);
}
