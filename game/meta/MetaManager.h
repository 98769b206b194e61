#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace Core::MainMenu {

class LivingRoomList;

// Builds the player's room when the room screen opens, starts the room music and brings the
// loading screen up when the player leaves for a level.
class MetaManager : public engine::Component {
public:
    engine::Ref<engine::SceneObject> LoadingScreenCanvas;
    // Shown instead of a room when the room cannot be built, so the screen is never empty.
    engine::Ref<engine::SceneObject> PlainBackdrop;

    // The room shown: the player's room, at most the last one.
    void LoadCurPlayerLivingRoom();

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnStart() override;

private:
    void OnInGameSceneStartedLoading();

    engine::Ref<LivingRoomList> _livingRoomList;
};

}  // namespace Core::MainMenu
