#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::InGame::Buttons {

// Leaves the level for the room screen: the win screen's continue button, and the level
// screen's way back.
class WinContinueBut : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::InGame::Buttons
