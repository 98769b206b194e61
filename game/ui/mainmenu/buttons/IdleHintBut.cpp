/*
 * Reads and flips the idle hint through the settings manager, keeping no state here.
 */
#include "game/ui/mainmenu/buttons/IdleHintBut.h"

#include "game/core/SettingsManager.h"

namespace UI::MainMenu::Buttons {

bool IdleHintBut::IsOn() const { return Core::SettingsManager::IsIdleHintOn(); }

void IdleHintBut::Toggle() { Core::SettingsManager::ToggleIdleHint(); }

}  // namespace UI::MainMenu::Buttons
