/*
 * Chooses the panel's content on each activation from the player's current room, which is already
 * one past the finished one.
 */
#include "game/ui/mainmenu/MetaCompletePanel.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIImage.h"
#include "game/progress/PlayerManager.h"

namespace UI::MainMenu {

bool MetaCompletePanel::AreAllRoomsDone() {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    return player && player->CurrentLivingRoom > Core::PlayerManager::MaxLivingRoomIndex;
}

int MetaCompletePanel::FinishedRoom() {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    // Without a player, the subtraction below gives the first room index.
    const int current = player ? player->CurrentLivingRoom : Core::PlayerManager::FirstLivingRoomIndex + 1;
    // A current room of 3 gives 2; a current room of 1 would give 0 and is held at 1.
    return std::clamp(current - 1, 1, Core::PlayerManager::MaxLivingRoomIndex);
}

void MetaCompletePanel::OnActivate() {
    const bool done = AreAllRoomsDone();
    if (engine::SceneObject* next = NextRoomContent.Get()) next->SetActive(!done);
    if (engine::SceneObject* thanks = AllRoomsDoneContent.Get()) thanks->SetActive(done);
    // Room 1 reads entry 0. A list too short for the room leaves the image unchanged.
    const size_t customer = static_cast<size_t>(FinishedRoom() - 1);
    if (engine::UIImage* image = CustomerImage.Get(); image && customer < Customers.size()) image->Sprite = Customers[customer];
}

}  // namespace UI::MainMenu
