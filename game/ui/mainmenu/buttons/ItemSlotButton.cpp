#include "game/ui/mainmenu/buttons/ItemSlotButton.h"

#include "engine/core/SceneObject.h"
#include "game/meta/ItemUpgradeManager.h"

namespace UI::MainMenu::Buttons {

void ItemSlotButton::OnCreate() {
    GameButton::OnCreate();
    RelatedItemUpgradeManager();
}

Items::ItemUpgradeManager* ItemSlotButton::RelatedItemUpgradeManager() {
    // Buttons are stored inactive, so the slot may be asked for before the button was ever shown.
    if (!_relatedItemUpgradeManager) _relatedItemUpgradeManager = GetObject().GetComponentInParent<Items::ItemUpgradeManager>();
    return _relatedItemUpgradeManager.Get();
}

}  // namespace UI::MainMenu::Buttons
