#pragma once
#include "game/ui/mainmenu/buttons/SettingToggleBut.h"

namespace UI::MainMenu::Buttons {

// Switches vibration on and off.
class VibrationBut : public SettingToggleBut {
protected:
    bool IsOn() const override;
    void Toggle() override;
};

}  // namespace UI::MainMenu::Buttons
