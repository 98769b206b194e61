#include "game/meta/MainMenuCamera.h"

#include "engine/render/Camera.h"
#include "game/core/events/CoreEvents.h"

namespace Core::MainMenu {

using Core::Events::CoreEvents;

void MainMenuCamera::OnCreate() { _myCamera = GetComponent<engine::Camera>(); }

void MainMenuCamera::OnActivate() { CoreEvents::OnRoomFinished.AddListener(this, &MainMenuCamera::OnRoomFinished); }
void MainMenuCamera::OnDeactivate() { CoreEvents::OnRoomFinished.RemoveListener(this, &MainMenuCamera::OnRoomFinished); }

void MainMenuCamera::OnStart() {
    if (engine::Camera* camera = _myCamera.Get())
        camera->FieldOfView = RoomCameraView::VerticalFieldOfView(camera->PixelWidth(), camera->PixelHeight());
}

void MainMenuCamera::OnRoomFinished() {
    if (engine::Camera* camera = _myCamera.Get()) camera->SetEnabled(false);
}

}  // namespace Core::MainMenu
