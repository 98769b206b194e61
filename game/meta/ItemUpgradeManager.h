#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/meta/ItemIDsPerLevel.h"

namespace engine {
class SceneObject;
}

namespace Items {

// One furniture item slot of a room: a place with its model variants as children, its buy
// button and its select button. Each purchase raises its level by one and shows the variant
// picked at that level; at a level the player may switch between that level's variants. The
// slot never checks gold: the menus do.
class ItemUpgradeManager : public engine::Component {
public:
    // Authored.
    int ItemTypeID = 0;             // the key of the slot's save record within its room
    std::vector<int> CostPerLevel;  // price of the purchase from level i to level i + 1
    int ItemUnLockIndex = 1;        // the slot's step in its room
    std::vector<Items::ItemIDsPerLevel> ItemIDsPerLevel;  // one record per level; its length is the number of levels
    engine::Ref<engine::SceneObject> OldItem;      // shown while no model is
    std::vector<engine::Ref<engine::SceneObject>> BuyButtonsToEnable;  // the next step's buy buttons
    engine::Ref<engine::SceneObject> MyUpgradeButton;
    engine::Ref<engine::SceneObject> MySelectButton;
    engine::Ref<engine::SceneObject> SelectButtonTrans;  // where the slot's screen buttons go

    int GetID() const { return ItemTypeID; }
    int GetItemUnlockIndex() const { return ItemUnLockIndex; }
    int GetCurrentLevel() const { return _currentUpgradeLevel; }
    int GetCurrentItemID() const { return _currentItemID; }
    int GetMaxLevel() const { return _maxLevel; }
    bool GetIsAtMaxLevel() const { return _currentUpgradeLevel == _maxLevel; }
    // The index of the current level: one below the purchases made, but never below 0.
    int CurrentItemLevel() const;
    // The price of the next purchase; 0 past the end of CostPerLevel.
    int GetCurrentUpgradeCost() const;
    bool IsBuyButtonEnabled() const { return _isBuyButtonEnabled; }

    // The variant at itemIndex of the current level (the menus' icons); null when there is none.
    Item* GetCurrentLevelItemAtIndex(int itemIndex) const;
    // The world point the slot's screen buttons float over.
    glm::vec3 GetItemPosForBuyButton() const;

    void EnableUpgradeButton();
    void DisableUpgradeButton();
    void SetUpgradeButtonEnabled();   // shown and on offer
    void SetUpgradeButtonDisabled();  // hidden and withdrawn
    void EnableSelectButton();
    void DisableSelectButton();

    void DeActivateAllItems();
    void ActivateItem(int itemID);
    void ShowItemModel(int itemID);
    void ShowCurrentModel();
    // Previews: before buying (at the next level), before choosing (at the current level), and
    // back to what was shown when a menu closes without either.
    void ShowNextItem(int itemIndexInLevel);
    void ShowCurrentItem(int itemIndexInLevel);
    void ReturnToCurrentItem();

    // Buys the next level with the variant at itemIndexInLevel: charges the price, shows the
    // piece and announces the purchase. Nothing at the top level.
    void UpgradeItem(int itemIndexInLevel);
    // Switches to the variant at itemIndexInLevel of the current level; no gold is spent.
    void SelectItem(int itemIndexInLevel);
    void EnableNextBuyButtons();

    // Takes a saved state (level and variant) the way loading the player's record does, clamped
    // to what the slot offers; false (logged) when it had to be clamped.
    bool TakeSavedState(int level, int itemID);

protected:
    // Takes the number of levels and every variant among the children.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void LoadPlayerItem();
    void LoadDefaultItems();
    void OnPlayerLivingRoomLoaded();
    void OnClickUpgradeItemButton(ItemUpgradeManager* slot);
    void OnClickBuyUICloseButton();
    void OnItemUpgraded(ItemUpgradeManager* slot);

    // The variant at a place of a level; null when either is out of range.
    Item* VariantAt(int level, int itemIndexInLevel) const;
    Item* FindItem(int itemID) const;
    void Appear(Item* item);

    std::vector<engine::Ref<Item>> _items;
    int _currentUpgradeLevel = 0;
    int _currentItemID = 0;
    int _maxLevel = 0;
    bool _isBuyButtonEnabled = false;
};

}  // namespace Items
