#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/meta/Item.h"

namespace Items {

// The model variants an item slot offers at one upgrade level; a variant's position here is
// the number the menus' choice buttons carry.
struct ItemIDsPerLevel {
    int LevelIndex = 0;  // 0-based, equal to the record's position in the slot
    std::vector<engine::Ref<Item>> ItemsThisLevel;

    int GetLevelIndex() const { return LevelIndex; }
    const std::vector<engine::Ref<Item>>& GetItemsThisLevel() const { return ItemsThisLevel; }
};

}  // namespace Items
