#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/RoomCameraView.h"

namespace engine {
class Camera;
}

namespace Core::MainMenu {

// The room screen's main camera: sets its field of view for the screen and switches off when
// the room is finished (the end camera takes over).
class MainMenuCamera : public engine::Component {
public:
    static constexpr float DefaultAspectRatio = RoomCameraView::DefaultAspectRatio;
    static constexpr float DefaultFOV = RoomCameraView::DefaultFOV;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;

private:
    void OnRoomFinished();

    engine::Ref<engine::Camera> _myCamera;
};

}  // namespace Core::MainMenu
