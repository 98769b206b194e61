#pragma once
#include "game/ui/mainmenu/buttons/ItemSlotButton.h"

namespace UI::MainMenu::Buttons {

// An item slot's buy button: a press asks for the buy menu of its slot.
class ItemUpgradeButton : public ItemSlotButton {
protected:
    void OnClick() override;
};

}  // namespace UI::MainMenu::Buttons
