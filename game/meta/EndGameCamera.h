#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/RoomCameraView.h"

namespace engine {
class Animator;
class Camera;
}  // namespace engine
namespace Core::MainMenu {
class LivingRoomList;
class RoomManager;
}  // namespace Core::MainMenu

// The second camera of the room screen: off until the room is finished, then it takes over
// and plays the room's closing camera animation.
class EndGameCamera : public engine::Component {
public:
    static constexpr float DefaultAspectRatio = Core::MainMenu::RoomCameraView::DefaultAspectRatio;
    static constexpr float DefaultFOV = Core::MainMenu::RoomCameraView::DefaultFOV;
    static constexpr const char* MetaEndAnimAnimatorParameter = "DoMetaEndAnim";

    engine::Ref<Core::MainMenu::LivingRoomList> LivingRoomList;

    // The field of view for the screen as it is now; again whenever it changes size.
    void FitToScreen();
    // How long the room's closing move lasts from its start: its last key's time; 0 before a
    // room has woken or when its room has no closing move.
    float ClosingMoveSeconds() const;

protected:
    void OnCreate() override;
    // Follows the screen's size and the room's end while active.
    void OnActivate() override;
    void OnDeactivate() override;
    // The room's field of view, then off.
    void OnStart() override;

private:
    void OnNewLivingRoomAwoken(Core::MainMenu::RoomManager* room);
    void OnRoomFinished();

    engine::Ref<engine::Camera> _myCamera;
    engine::Ref<engine::Animator> _myAnimator;
};
