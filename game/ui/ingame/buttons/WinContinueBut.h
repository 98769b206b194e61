#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::InGame::Buttons {

// The win screen's continue: on to the room screen.
class WinContinueBut : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::InGame::Buttons
