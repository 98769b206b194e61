#pragma once
#include "game/ui/mainmenu/buttons/SettingToggleBut.h"

namespace UI::MainMenu::Buttons {

// Switches sound effects on and off.
class SoundSFXBut : public SettingToggleBut {
protected:
    bool IsOn() const override;
    void Toggle() override;
};

}  // namespace UI::MainMenu::Buttons
