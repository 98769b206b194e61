/*
 * Runs a purchase from three button events. The upgrade event opens the menu for a slot,
 * SelectItem previews a variant there, and accept pays for it or close drops it. The selected flag
 * ties these together: accept does nothing until a variant has been picked since the menu opened.
 */
#include "game/ui/mainmenu/BuyMenuUIManager.h"

#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/progress/PlayerManager.h"

namespace UI::MainMenu {

using Core::Events::CoreEvents;
using Events::MainMenuUIEvents;

void BuyMenuUIManager::OnActivate() {
    MainMenuUIEvents::OnClickUpgradeItemButton.AddListener(this, &BuyMenuUIManager::OnClickUpgradeItemButton);
    MainMenuUIEvents::OnClickBuyAcceptButton.AddListener(this, &BuyMenuUIManager::OnClickBuyAcceptButton);
    MainMenuUIEvents::OnClickBuyUICloseButton.AddListener(this, &BuyMenuUIManager::OnClickBuyUICloseButton);
}

void BuyMenuUIManager::OnDeactivate() {
    MainMenuUIEvents::OnClickUpgradeItemButton.RemoveListener(this, &BuyMenuUIManager::OnClickUpgradeItemButton);
    MainMenuUIEvents::OnClickBuyAcceptButton.RemoveListener(this, &BuyMenuUIManager::OnClickBuyAcceptButton);
    MainMenuUIEvents::OnClickBuyUICloseButton.RemoveListener(this, &BuyMenuUIManager::OnClickBuyUICloseButton);
}

// The current level, counted from 0, is also the index of the level to buy. With three levels, a
// slot at level 1 offers entry 1, and a slot at level 3 fails the size check and gives null.
Items::Item* BuyMenuUIManager::IconItemAt(int index) const {
    const Items::ItemUpgradeManager* slot = RelatedUpgradeManager();
    if (!slot || index < 0) return nullptr;
    const size_t level = static_cast<size_t>(slot->GetCurrentLevel());
    if (level >= slot->ItemIDsPerLevel.size()) return nullptr;
    const auto& variants = slot->ItemIDsPerLevel[level].ItemsThisLevel;
    return static_cast<size_t>(index) < variants.size() ? variants[static_cast<size_t>(index)].Get() : nullptr;
}

void BuyMenuUIManager::OnClickUpgradeItemButton(Items::ItemUpgradeManager* slot) {
    // Open sets the index to 0, which is a valid variant, so only this flag tells "nothing chosen"
    // from "first chosen".
    _isAnyItemSelected = false;
    Open(slot);
}

void BuyMenuUIManager::SelectItem(int itemIndexInLevel) {
    Items::ItemUpgradeManager* slot = RelatedUpgradeManager();
    if (!slot) return;
    _selectedItemIndex = itemIndexInLevel;
    MarkChoice(itemIndexInLevel);
    _isAnyItemSelected = true;
    slot->ShowNextItem(itemIndexInLevel);
}

void BuyMenuUIManager::OnClickBuyAcceptButton() {
    Items::ItemUpgradeManager* slot = RelatedUpgradeManager();
    // Closed (a late press), or nothing chosen yet: the menu stays as it is.
    if (!slot || !_isAnyItemSelected) return;
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    // Gold equal to the cost is enough; a missing player counts as too little gold.
    if (!player || player->GetGold() < slot->GetCurrentUpgradeCost()) {
        CoreEvents::OnNotEnoughGold.Invoke();
        return;
    }
    // Forgotten before the purchase, so whatever its notices set off cannot buy a second time.
    const int choice = _selectedItemIndex;
    _isAnyItemSelected = false;
    // Close and not CloseAndRestore, so the model is not turned back just before the upgrade. It
    // clears the menu's slot, which is why the local pointer is used afterwards.
    Close();
    slot->UpgradeItem(choice);
}

void BuyMenuUIManager::OnClickBuyUICloseButton() {
    _isAnyItemSelected = false;
    CloseAndRestore();
}

}  // namespace UI::MainMenu
