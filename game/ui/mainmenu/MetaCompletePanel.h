#pragma once
#include "engine/core/Component.h"
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {
class SceneObject;
class UIImage;
}  // namespace engine

namespace UI::MainMenu {

// The room-complete panel: the way on to the next room, or, once the last room is finished,
// the thanks of every customer instead. The player manager has moved on to the next room by the
// time the panel opens, so that is what it asks.
class MetaCompletePanel : public engine::Component {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> NextRoomContent;
    engine::Ref<engine::SceneObject> AllRoomsDoneContent;
    // The customer whose room was just finished: entry i - 1 for room i.
    engine::Ref<engine::UIImage> CustomerImage;
    std::vector<engine::Sprite> Customers;

    static bool AreAllRoomsDone();
    // The room before the player's current one, the one that was just finished.
    static int FinishedRoom();

protected:
    void OnActivate() override;
};

}  // namespace UI::MainMenu
