/*
 * Runs one upgradable slot of a room: the level bought, the model variant on show and whether its
 * upgrade button is on offer. Events load the saved state, hide and restore the button and
 * announce purchases. Previews change just the models and leave the level and item number alone,
 * so ReturnToCurrentItem can undo them, while UpgradeItem and SelectItem change that state first
 * and then redraw from it. OnCreate has to come first, since it counts the levels and gathers the
 * variants that the other methods search.
 */
#include "game/meta/ItemUpgradeManager.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/RoomManager.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/mainmenu/buttons/ItemUpgradeButton.h"

namespace Items {

using Core::Events::CoreEvents;
using Core::MainMenu::Events::MainMenuEvents;
using UI::MainMenu::Events::MainMenuUIEvents;

void ItemUpgradeManager::OnCreate() {
    _maxLevel = static_cast<int>(ItemIDsPerLevel.size());
    for (Item* item : GetObject().GetComponentsInChildren<Item>(true)) _items.emplace_back(item);
}

void ItemUpgradeManager::OnActivate() {
    CoreEvents::LoadPlayerItems.AddListener(this, &ItemUpgradeManager::LoadPlayerItem);
    CoreEvents::LoadDefaultItems.AddListener(this, &ItemUpgradeManager::LoadDefaultItems);
    CoreEvents::OnPlayerLivingRoomLoaded.AddListener(this, &ItemUpgradeManager::OnPlayerLivingRoomLoaded);
    MainMenuUIEvents::OnClickUpgradeItemButton.AddListener(this, &ItemUpgradeManager::OnClickUpgradeItemButton);
    MainMenuUIEvents::OnClickBuyUICloseButton.AddListener(this, &ItemUpgradeManager::OnClickBuyUICloseButton);
    MainMenuEvents::OnItemUpgraded.AddListener(this, &ItemUpgradeManager::OnItemUpgraded);
}

void ItemUpgradeManager::OnDeactivate() {
    CoreEvents::LoadPlayerItems.RemoveListener(this, &ItemUpgradeManager::LoadPlayerItem);
    CoreEvents::LoadDefaultItems.RemoveListener(this, &ItemUpgradeManager::LoadDefaultItems);
    CoreEvents::OnPlayerLivingRoomLoaded.RemoveListener(this, &ItemUpgradeManager::OnPlayerLivingRoomLoaded);
    MainMenuUIEvents::OnClickUpgradeItemButton.RemoveListener(this, &ItemUpgradeManager::OnClickUpgradeItemButton);
    MainMenuUIEvents::OnClickBuyUICloseButton.RemoveListener(this, &ItemUpgradeManager::OnClickBuyUICloseButton);
    MainMenuEvents::OnItemUpgraded.RemoveListener(this, &ItemUpgradeManager::OnItemUpgraded);
}

// The upgrade level counts levels bought, so the owned record lies one below it and the next one
// to buy lies at it: at level 2 the slot owns record 1 and offers record 2. At level 0 this gives
// record 0.
int ItemUpgradeManager::CurrentItemLevel() const { return std::max(_currentUpgradeLevel - 1, 0); }

int ItemUpgradeManager::GetCurrentUpgradeCost() const {
    // The price is that of the next level, at the index of the present one; past the end of the
    // list it is 0.
    if (_currentUpgradeLevel < 0 || _currentUpgradeLevel >= static_cast<int>(CostPerLevel.size())) return 0;
    return CostPerLevel[static_cast<size_t>(_currentUpgradeLevel)];
}

// Takes a record's position, not its LevelIndex. Null stands for a bad level, a bad variant number
// or an empty reference, so callers need one test.
Item* ItemUpgradeManager::VariantAt(int level, int itemIndexInLevel) const {
    if (level < 0 || level >= static_cast<int>(ItemIDsPerLevel.size())) return nullptr;
    const auto& items = ItemIDsPerLevel[static_cast<size_t>(level)].ItemsThisLevel;
    if (itemIndexInLevel < 0 || itemIndexInLevel >= static_cast<int>(items.size())) return nullptr;
    return items[static_cast<size_t>(itemIndexInLevel)].Get();
}

Item* ItemUpgradeManager::GetCurrentLevelItemAtIndex(int itemIndex) const {
    // The record is found by its LevelIndex field and then turned back into a position for
    // VariantAt.
    auto level = std::find_if(ItemIDsPerLevel.begin(), ItemIDsPerLevel.end(),
                              [&](const Items::ItemIDsPerLevel& l) { return l.LevelIndex == CurrentItemLevel(); });
    if (level == ItemIDsPerLevel.end()) return nullptr;
    return VariantAt(static_cast<int>(level - ItemIDsPerLevel.begin()), itemIndex);
}

// Falls back from the set anchor to the first live variant, and then to the slot itself.
glm::vec3 ItemUpgradeManager::GetItemPosForBuyButton() const {
    if (const engine::SceneObject* anchor = SelectButtonTrans.Get()) return anchor->GetTransform().Position();
    for (const auto& item : _items)
        if (item) return item->GetTransform().Position();
    return GetTransform().Position();
}

// This pair switches just the button's object. The SetUpgradeButton pair also records whether the
// button is on offer, which decides whether it returns after being hidden for a while.
void ItemUpgradeManager::EnableUpgradeButton() {
    if (engine::SceneObject* button = MyUpgradeButton.Get()) button->SetActive(true);
}
void ItemUpgradeManager::DisableUpgradeButton() {
    if (engine::SceneObject* button = MyUpgradeButton.Get()) button->SetActive(false);
}
void ItemUpgradeManager::SetUpgradeButtonEnabled() {
    EnableUpgradeButton();
    _isBuyButtonEnabled = true;
}
void ItemUpgradeManager::SetUpgradeButtonDisabled() {
    DisableUpgradeButton();
    _isBuyButtonEnabled = false;
}
void ItemUpgradeManager::EnableSelectButton() {
    if (engine::SceneObject* button = MySelectButton.Get()) button->SetActive(true);
}
void ItemUpgradeManager::DisableSelectButton() {
    if (engine::SceneObject* button = MySelectButton.Get()) button->SetActive(false);
}

Item* ItemUpgradeManager::FindItem(int itemID) const {
    // The first match wins, so item numbers have to be distinct within the slot.
    for (const auto& item : _items)
        if (item && item->GetItemID() == itemID) return item.Get();
    return nullptr;
}

void ItemUpgradeManager::DeActivateAllItems() {
    for (const auto& item : _items)
        if (item) item->Hide();
}

// Shows one variant without hiding the others, so DeActivateAllItems has to run first, as
// ShowCurrentModel does.
void ItemUpgradeManager::ActivateItem(int itemID) {
    if (GetIsAtMaxLevel()) SetUpgradeButtonDisabled();
    if (engine::SceneObject* old = OldItem.Get()) old->SetActive(false);
    if (Item* item = FindItem(itemID)) item->Show();
}

void ItemUpgradeManager::ShowItemModel(int itemID) {
    engine::SceneObject* old = OldItem.Get();
    // Number 0 means that no variant is owned, so the room's old item is brought back in its
    // place.
    if (itemID == 0) {
        if (old) old->SetActive(true);
        return;
    }
    if (old) old->SetActive(false);
    if (Item* item = FindItem(itemID)) item->Show();
}

void ItemUpgradeManager::ShowCurrentModel() {
    if (_items.empty()) return;
    DeActivateAllItems();
    if (_currentUpgradeLevel != 0 && _currentItemID != 0) ActivateItem(_currentItemID);
}

void ItemUpgradeManager::ShowNextItem(int itemIndexInLevel) {
    if (_currentUpgradeLevel >= _maxLevel) return;
    // The present level is the index of the next record, so this previews what UpgradeItem would
    // buy with the same variant number.
    Item* next = VariantAt(_currentUpgradeLevel, itemIndexInLevel);
    if (!next || _items.empty()) return;
    DeActivateAllItems();
    if (next->GetItemID() != 0) ShowItemModel(next->GetItemID());
}

void ItemUpgradeManager::ShowCurrentItem(int itemIndexInLevel) {
    Item* variant = VariantAt(CurrentItemLevel(), itemIndexInLevel);
    if (!variant || _items.empty()) return;
    DeActivateAllItems();
    if (variant->GetItemID() != 0) ShowItemModel(variant->GetItemID());
}

void ItemUpgradeManager::ReturnToCurrentItem() {
    DeActivateAllItems();
    ShowItemModel(_currentItemID);
}

void ItemUpgradeManager::Appear(Item* item) {
    if (item) item->PlayItemAppearAnim();
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlaySFX(Core::Sounds::NewItemAppearSFX);
}

void ItemUpgradeManager::UpgradeItem(int itemIndexInLevel) {
    // The price has to be read before the level goes up: with costs {100, 250} at level 1 it is
    // 250, but read after the increase it would be 0.
    const int price = GetCurrentUpgradeCost();
    if (_currentUpgradeLevel >= _maxLevel) return;
    Item* chosen = VariantAt(_currentUpgradeLevel, itemIndexInLevel);
    if (!chosen) {
        // A menu asking for a variant the level does not have buys nothing rather than an empty place.
        engine::Log::Warning("Item slot " + std::to_string(ItemTypeID) + " has no variant " + std::to_string(itemIndexInLevel) +
                             " at level " + std::to_string(_currentUpgradeLevel) + "; nothing bought");
        return;
    }
    ++_currentUpgradeLevel;
    _currentItemID = chosen->GetItemID();
    // Clearing the offer here also covers a variant numbered 0, for which ShowCurrentModel does
    // not reach ActivateItem. It has to happen before the event below, or this slot's own
    // OnItemUpgraded would show the button again.
    if (GetIsAtMaxLevel()) SetUpgradeButtonDisabled();
    ShowCurrentModel();
    Appear(chosen);
    auto* room = Core::MainMenu::RoomManager::Instance;
    // The room is asked after the level has gone up, so an answer that depends on this slot's
    // level takes the purchase into account.
    if (room && room->GetAreItemsAtThisStepCompleted(ItemUnLockIndex)) EnableNextBuyButtons();
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) player->SetGold(player->GetGold() - price);
    // Sent last, so listeners find the new level, item and gold in place.
    MainMenuEvents::OnItemUpgraded.Invoke(this);
}

void ItemUpgradeManager::SelectItem(int itemIndexInLevel) {
    // Chooses among the variants of the level already owned, so neither the level nor the gold
    // changes.
    Item* chosen = VariantAt(CurrentItemLevel(), itemIndexInLevel);
    if (!chosen) {
        engine::Log::Warning("Item slot " + std::to_string(ItemTypeID) + " has no variant " + std::to_string(itemIndexInLevel) +
                             " to choose; nothing changed");
        return;
    }
    _currentItemID = chosen->GetItemID();
    ShowCurrentModel();
    Appear(chosen);
    MainMenuEvents::OnItemSelected.Invoke(this);
}

void ItemUpgradeManager::EnableNextBuyButtons() {
    for (const auto& object : BuyButtonsToEnable)
        if (object) object->SetActive(true);
    for (const auto& object : BuyButtonsToEnable) {
        if (!object) continue;
        auto* button = object->GetComponentInChildren<UI::MainMenu::Buttons::ItemUpgradeButton>(true);
        // The button leads to the slot it belongs to. Marking that slot as on offer, beyond
        // switching on the object, lets its button come back after a buy menu has hidden it.
        if (ItemUpgradeManager* slot = button ? button->RelatedItemUpgradeManager() : nullptr) slot->SetUpgradeButtonEnabled();
    }
}

bool ItemUpgradeManager::TakeSavedState(int level, int itemID) {
    // Saved numbers may not fit the room's present levels, so they are brought into range before
    // use as an index: with 3 levels, a saved level 5 becomes 3 and its variants are read from
    // record 2.
    const int keptLevel = std::clamp(level, 0, _maxLevel);
    int keptID = keptLevel == 0 ? 0 : itemID;
    if (keptLevel > 0) {
        const auto& offered = ItemIDsPerLevel[static_cast<size_t>(keptLevel - 1)].ItemsThisLevel;
        const bool known = std::any_of(offered.begin(), offered.end(), [&](const auto& i) { return i && i->GetItemID() == itemID; });
        // An unknown item is replaced by the level's first variant, or by 0 if there is none: if
        // 42 is saved but the level offers 31 and 32, the slot takes 31.
        if (!known) keptID = !offered.empty() && offered.front() ? offered.front()->GetItemID() : 0;
    }
    _currentUpgradeLevel = keptLevel;
    _currentItemID = keptID;
    // True means that the saved pair was kept unchanged; a replaced one is logged and gives false,
    // though the slot is usable either way.
    if (keptLevel == level && keptID == itemID) return true;
    engine::Log::Warning("The saved item " + std::to_string(ItemTypeID) + " (level " + std::to_string(level) + ", item " +
                         std::to_string(itemID) + ") is not one the room offers; it is shown at level " +
                         std::to_string(keptLevel) + " with item " + std::to_string(keptID));
    return false;
}

void ItemUpgradeManager::LoadPlayerItem() {
    Core::PlayerManager* player = Core::PlayerManager::Instance;
    auto record = player ? player->GetCurrentRoomItem(ItemTypeID) : std::nullopt;
    // Without a record the slot keeps its present level, item and models.
    if (!record) return;
    TakeSavedState(record->CurrentLevel, record->CurrentItemID);
    ShowCurrentModel();
}

void ItemUpgradeManager::LoadDefaultItems() { ShowCurrentModel(); }

void ItemUpgradeManager::OnPlayerLivingRoomLoaded() {
    // Slots with unlock index 1 are offered as soon as the room has loaded; others wait for
    // EnableNextBuyButtons from an earlier slot.
    if (!GetIsAtMaxLevel() && ItemUnLockIndex == 1) SetUpgradeButtonEnabled();
}

// The argument is ignored, so a click on one slot hides the button of every listening slot. The
// offer flag stays set, which is how the close and upgrade events know which buttons to restore.
void ItemUpgradeManager::OnClickUpgradeItemButton(ItemUpgradeManager*) { DisableUpgradeButton(); }

void ItemUpgradeManager::OnClickBuyUICloseButton() {
    if (_isBuyButtonEnabled) EnableUpgradeButton();
}

void ItemUpgradeManager::OnItemUpgraded(ItemUpgradeManager*) {
    // A purchase in another slot arrives here too, and brings back this slot's button if it is
    // still on offer.
    if (_isBuyButtonEnabled) EnableUpgradeButton();
}

}  // namespace Items
