#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::InGame::Buttons {

// The fail screen's try again: the level is played afresh.
class TryAgainBut : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::InGame::Buttons
