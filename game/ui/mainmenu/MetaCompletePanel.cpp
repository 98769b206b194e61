#include "game/ui/mainmenu/MetaCompletePanel.h"

#include "engine/core/SceneObject.h"
#include "game/progress/PlayerManager.h"

namespace UI::MainMenu {

bool MetaCompletePanel::AreAllRoomsDone() {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    return player && player->CurrentLivingRoom > Core::PlayerManager::MaxLivingRoomIndex;
}

void MetaCompletePanel::OnActivate() {
    const bool done = AreAllRoomsDone();
    if (engine::SceneObject* next = NextRoomContent.Get()) next->SetActive(!done);
    if (engine::SceneObject* thanks = AllRoomsDoneContent.Get()) thanks->SetActive(done);
}

}  // namespace UI::MainMenu
