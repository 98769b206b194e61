/*
 * Shows the slot's current upgrade cost on activation and raises the upgrade event with that slot
 * on a click.
 */
#include "game/ui/mainmenu/buttons/ItemUpgradeButton.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/ItemUpgradeManager.h"

namespace UI::MainMenu::Buttons {

void ItemUpgradeButton::OnActivate() {
    engine::UIText* cost = UpgradeCostTmp.Get();
    // Looked up on demand, so it does not depend on OnCreate having stored the slot.
    const Items::ItemUpgradeManager* slot = RelatedItemUpgradeManager();
    if (!cost || !slot) return;
    cost->Text = std::to_string(slot->GetCurrentUpgradeCost());
    // Moves only the cost text, not the button.
    if (auto* rect = cost->GetObject().GetComponent<engine::UIRect>()) rect->SetAnchoredPosition(CostTmpAnchoredPosition);
}

void ItemUpgradeButton::OnClick() { Events::MainMenuUIEvents::OnClickUpgradeItemButton.Invoke(RelatedItemUpgradeManager()); }

}  // namespace UI::MainMenu::Buttons
