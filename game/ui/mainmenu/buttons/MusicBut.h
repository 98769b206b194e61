#pragma once
#include "game/ui/mainmenu/buttons/SettingToggleBut.h"

namespace UI::MainMenu::Buttons {

// Switches music on and off.
class MusicBut : public SettingToggleBut {
protected:
    bool IsOn() const override;
    void Toggle() override;
};

}  // namespace UI::MainMenu::Buttons
