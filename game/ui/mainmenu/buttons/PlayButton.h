#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::MainMenu::Buttons {

// The room screen's play button: asks the game flow for the level.
class PlayButton : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::MainMenu::Buttons
