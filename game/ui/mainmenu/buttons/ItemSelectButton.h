#pragma once
#include "game/ui/mainmenu/buttons/ItemSlotButton.h"

namespace UI::MainMenu::Buttons {

// An item slot's select button: a press asks for the select menu of its slot.
class ItemSelectButton : public ItemSlotButton {
protected:
    void OnClick() override;
};

}  // namespace UI::MainMenu::Buttons
