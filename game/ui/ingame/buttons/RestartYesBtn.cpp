/*
 * Raises the confirmed-restart event on a press, leaving the work to listeners.
 */
#include "game/ui/ingame/buttons/RestartYesBtn.h"

#include "game/core/events/InGameUIEvents.h"

namespace UI::InGame::Buttons {

void RestartYesBtn::OnClick() { Events::InGameUIEvents::OnClickRestartYes.Invoke(); }

}  // namespace UI::InGame::Buttons
