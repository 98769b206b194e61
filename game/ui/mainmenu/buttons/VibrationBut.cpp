/*
 * Ties the toggle button's state and its flip to the vibration switch in SettingsManager.
 */
#include "game/ui/mainmenu/buttons/VibrationBut.h"

#include "game/core/SettingsManager.h"

namespace UI::MainMenu::Buttons {

bool VibrationBut::IsOn() const { return Core::SettingsManager::IsVibrationOn(); }

void VibrationBut::Toggle() { Core::SettingsManager::ToggleVibration(); }

}  // namespace UI::MainMenu::Buttons
