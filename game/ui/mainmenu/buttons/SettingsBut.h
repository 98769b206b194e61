#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::MainMenu::Buttons {

// Opens the settings panel of the room screen.
class SettingsBut : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::MainMenu::Buttons
