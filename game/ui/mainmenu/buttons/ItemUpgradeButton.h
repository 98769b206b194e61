#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/ui/mainmenu/buttons/ItemSlotButton.h"

namespace engine {
class UIText;
}

namespace UI::MainMenu::Buttons {

// An item slot's buy button, with the price of the slot's next level: a press asks for the buy
// menu of its slot. The price is written each time the button is shown, so a slot with more
// levels offers its next one at that level's price.
class ItemUpgradeButton : public ItemSlotButton {
public:
    static constexpr glm::vec2 CostTmpAnchoredPosition{32.0f, -54.5f};

    // --- set in the scene
    engine::Ref<engine::UIText> UpgradeCostTmp;

protected:
    // Writes the price, in plain digits.
    void OnActivate() override;
    void OnClick() override;
};

}  // namespace UI::MainMenu::Buttons
