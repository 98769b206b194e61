/*
 * Ties the toggle button's state and its flip to the sound effects switch in SettingsManager.
 */
#include "game/ui/mainmenu/buttons/SoundSFXBut.h"

#include "game/core/SettingsManager.h"

namespace UI::MainMenu::Buttons {

bool SoundSFXBut::IsOn() const { return Core::SettingsManager::IsSoundFXOn(); }

void SoundSFXBut::Toggle() { Core::SettingsManager::ToggleSoundFX(); }

}  // namespace UI::MainMenu::Buttons
