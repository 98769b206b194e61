/*
 * Raises the try-again event on a press, leaving the work to listeners.
 */
#include "game/ui/ingame/buttons/TryAgainBut.h"

#include "game/core/events/InGameUIEvents.h"

namespace UI::InGame::Buttons {

void TryAgainBut::OnClick() { Events::InGameUIEvents::OnClickTryAgainButton.Invoke(); }

}  // namespace UI::InGame::Buttons
