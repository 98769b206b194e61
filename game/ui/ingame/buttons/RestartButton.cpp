/*
 * Raises the restart event on a press and does nothing else itself.
 */
#include "game/ui/ingame/buttons/RestartButton.h"

#include "game/core/events/InGameUIEvents.h"

namespace UI::InGame::Buttons {

void RestartButton::OnClick() { Events::InGameUIEvents::OnClickRestartButton.Invoke(); }

}  // namespace UI::InGame::Buttons
