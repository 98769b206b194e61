#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
}

namespace UI::MainMenu {

// The room-complete panel: the way on to the next room, or, once the last room is finished,
// the thanks of every customer instead. The player manager has moved on to the next room by the
// time the panel opens, so that is what it asks.
class MetaCompletePanel : public engine::Component {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> NextRoomContent;
    engine::Ref<engine::SceneObject> AllRoomsDoneContent;

    static bool AreAllRoomsDone();

protected:
    void OnActivate() override;
};

}  // namespace UI::MainMenu
