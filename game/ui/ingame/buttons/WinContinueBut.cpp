/*
 * Raises the win screen's continue event on a press, leaving the work to listeners.
 */
#include "game/ui/ingame/buttons/WinContinueBut.h"

#include "game/core/events/InGameUIEvents.h"

namespace UI::InGame::Buttons {

void WinContinueBut::OnClick() { Events::InGameUIEvents::OnClickWinContinueButton.Invoke(); }

}  // namespace UI::InGame::Buttons
