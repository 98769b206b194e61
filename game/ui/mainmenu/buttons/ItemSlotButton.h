#pragma once
#include "engine/core/Ref.h"
#include "game/ui/common/GameButton.h"

namespace Items {
class ItemUpgradeManager;
}

namespace UI::MainMenu::Buttons {

// A button that belongs to an item slot: the slot is the first one among its parents.
class ItemSlotButton : public UI::GameButton {
public:
    Items::ItemUpgradeManager* RelatedItemUpgradeManager();

protected:
    void OnCreate() override;

private:
    engine::Ref<Items::ItemUpgradeManager> _relatedItemUpgradeManager;
};

}  // namespace UI::MainMenu::Buttons
