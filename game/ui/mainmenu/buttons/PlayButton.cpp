/*
 * Turns a click into an event on the main menu's play channel.
 */
#include "game/ui/mainmenu/buttons/PlayButton.h"

#include "game/core/events/MainMenuUIEvents.h"

namespace UI::MainMenu::Buttons {

void PlayButton::OnClick() { Events::MainMenuUIEvents::OnClickPlayButton.Invoke(); }

}  // namespace UI::MainMenu::Buttons
