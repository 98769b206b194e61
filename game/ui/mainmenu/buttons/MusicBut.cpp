/*
 * Ties the toggle button's state and its flip to the music switch in SettingsManager.
 */
#include "game/ui/mainmenu/buttons/MusicBut.h"

#include "game/core/SettingsManager.h"

namespace UI::MainMenu::Buttons {

bool MusicBut::IsOn() const { return Core::SettingsManager::IsMusicOn(); }

void MusicBut::Toggle() { Core::SettingsManager::ToggleMusic(); }

}  // namespace UI::MainMenu::Buttons
