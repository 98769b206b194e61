#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::InGame::Buttons {

// The in-level restart button: asks for the restart to be confirmed.
class RestartButton : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::InGame::Buttons
