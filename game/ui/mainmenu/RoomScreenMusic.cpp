/*
 * Asks the sound manager, if there is one, for the room music on start.
 */
#include "game/ui/mainmenu/RoomScreenMusic.h"

#include "game/core/SoundManager.h"

namespace UI::MainMenu {

void RoomScreenMusic::OnStart() {
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlayMusic(Core::Musics::MetaMusic);
}

}  // namespace UI::MainMenu
