#pragma once
#include "game/ui/mainmenu/buttons/SettingToggleBut.h"

namespace UI::MainMenu::Buttons {

// Switches the idle hint on and off: the finger that shows a move when the player has not made one for a while.
class IdleHintBut : public SettingToggleBut {
protected:
    bool IsOn() const override;
    void Toggle() override;
};

}  // namespace UI::MainMenu::Buttons
