/*
 * Fits the camera beside this component to the screen, using the field-of-view rule it shares with
 * the end camera. The first fit happens in OnStart; while active, the component is also registered
 * with the screen-fitting service.
 */
#include "game/meta/MainMenuCamera.h"

#include "engine/core/ScreenFitting.h"
#include "engine/render/Camera.h"
#include "game/core/events/CoreEvents.h"

namespace Core::MainMenu {

using Core::Events::CoreEvents;

void MainMenuCamera::OnCreate() { _myCamera = GetComponent<engine::Camera>(); }

void MainMenuCamera::OnActivate() {
    CoreEvents::OnRoomFinished.AddListener(this, &MainMenuCamera::OnRoomFinished);
    engine::ScreenFitting<MainMenuCamera>::Of(GetWorld()).Watch(*this);
}
void MainMenuCamera::OnDeactivate() { CoreEvents::OnRoomFinished.RemoveListener(this, &MainMenuCamera::OnRoomFinished); }

void MainMenuCamera::OnStart() { FitToScreen(); }

void MainMenuCamera::FitToScreen() {
    engine::Camera* camera = _myCamera.Get();
    if (!camera) return;
    camera->FieldOfView = RoomCameraView::VerticalFieldOfView(camera->PixelWidth(), camera->PixelHeight());
    // The field of view is already set at this point, so a room without a pose still gets a fitted
    // view.
    if (!PoseFor) return;
    const RoomCameraView::Pose pose = PoseFor(camera->Aspect());
    GetTransform().SetPosition(pose.Position);
    GetTransform().SetEulerAngles(pose.EulerAngles);
}

void MainMenuCamera::OnRoomFinished() {
    // Only the camera component is switched off; the object and its listener stay as they are.
    if (engine::Camera* camera = _myCamera.Get()) camera->SetEnabled(false);
}

}  // namespace Core::MainMenu
