/*
 * Passes a click on to the main menu's settings channel and opens nothing itself.
 */
#include "game/ui/mainmenu/buttons/SettingsBut.h"

#include "game/core/events/MainMenuUIEvents.h"

namespace UI::MainMenu::Buttons {

void SettingsBut::OnClick() { Events::MainMenuUIEvents::OnClickSettingsButton.Invoke(); }

}  // namespace UI::MainMenu::Buttons
