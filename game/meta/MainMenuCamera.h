#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/RoomCameraView.h"

namespace engine {
class Camera;
}

namespace Core::MainMenu {

// The room screen's main camera: sets its field of view (and, when the room gives one, its pose)
// for the screen, again whenever the screen changes size, and switches off when the room is
// finished (the end camera takes over).
class MainMenuCamera : public engine::Component {
public:
    static constexpr float DefaultAspectRatio = RoomCameraView::DefaultAspectRatio;
    static constexpr float DefaultFOV = RoomCameraView::DefaultFOV;

    // The room's pose for a screen of this width / height; none keeps the camera where it stands.
    std::function<RoomCameraView::Pose(float aspect)> PoseFor;  // set in the scene

    void FitToScreen();

protected:
    void OnCreate() override;
    // Follows the screen's size and the room's end while active.
    void OnActivate() override;
    void OnDeactivate() override;
    // The first fit.
    void OnStart() override;

private:
    void OnRoomFinished();

    engine::Ref<engine::Camera> _myCamera;
};

}  // namespace Core::MainMenu
