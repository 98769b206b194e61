/*
 * Takes an item slot from opening the menu through previewing a variant to accepting or closing.
 * The select event opens the menu with accept disabled, SelectItem records and previews a choice
 * and enables accept, and the accept handler checks the gold before handing the choice to the
 * slot.
 */
#include "game/ui/mainmenu/SelectItemMenuUIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIButton.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/progress/PlayerManager.h"

namespace UI::MainMenu {

using Core::Events::CoreEvents;
using Events::MainMenuUIEvents;

void SelectItemMenuUIManager::OnActivate() {
    MainMenuUIEvents::OnClickSelectItemButton.AddListener(this, &SelectItemMenuUIManager::OnClickSelectItemButton);
    MainMenuUIEvents::OnClickSelectAcceptButton.AddListener(this, &SelectItemMenuUIManager::OnClickSelectAcceptButton);
    MainMenuUIEvents::OnClickSelectUICloseButton.AddListener(this, &SelectItemMenuUIManager::OnClickSelectUICloseButton);
}

void SelectItemMenuUIManager::OnDeactivate() {
    MainMenuUIEvents::OnClickSelectItemButton.RemoveListener(this, &SelectItemMenuUIManager::OnClickSelectItemButton);
    MainMenuUIEvents::OnClickSelectAcceptButton.RemoveListener(this, &SelectItemMenuUIManager::OnClickSelectAcceptButton);
    MainMenuUIEvents::OnClickSelectUICloseButton.RemoveListener(this, &SelectItemMenuUIManager::OnClickSelectUICloseButton);
}

Items::Item* SelectItemMenuUIManager::IconItemAt(int index) const {
    const Items::ItemUpgradeManager* slot = RelatedUpgradeManager();
    return slot ? slot->GetCurrentLevelItemAtIndex(index) : nullptr;
}

void SelectItemMenuUIManager::SetAcceptClickable(bool clickable) {
    if (engine::SceneObject* accept = SelectAcceptButton.Get())
        if (auto* button = accept->GetComponent<engine::UIButton>()) button->Interactable = clickable;
}

void SelectItemMenuUIManager::OnClickSelectItemButton(Items::ItemUpgradeManager* slot) {
    // Disabled on each opening, so a choice left from an earlier visit cannot be accepted for this
    // slot.
    SetAcceptClickable(false);
    Open(slot);
}

void SelectItemMenuUIManager::SelectItem(int itemIndexInLevel) {
    Items::ItemUpgradeManager* slot = RelatedUpgradeManager();
    // Returning before accept is enabled keeps it unpressable when there is no slot to apply a
    // choice to.
    if (!slot) return;
    SetAcceptClickable(true);
    _selectedItemIndex = itemIndexInLevel;
    MarkChoice(itemIndexInLevel);
    slot->ShowCurrentItem(itemIndexInLevel);
}

void SelectItemMenuUIManager::OnClickSelectAcceptButton() {
    Items::ItemUpgradeManager* slot = RelatedUpgradeManager();
    if (!slot) return;
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    // Gold equal to the cost is enough: at a cost of 100, 100 passes and 99 raises the event. A
    // missing player counts as too little, and in both cases the menu is not closed here.
    if (!player || player->GetGold() < slot->GetCurrentUpgradeCost()) {
        CoreEvents::OnNotEnoughGold.Invoke();
        return;
    }
    // The choice and the slot are both in locals before Close runs, so nothing it does to the
    // menu's own state can change what is selected.
    const int choice = _selectedItemIndex;
    Close();
    slot->SelectItem(choice);
}

void SelectItemMenuUIManager::OnClickSelectUICloseButton() { CloseAndRestore(); }

}  // namespace UI::MainMenu
