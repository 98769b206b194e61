#pragma once
#include "engine/core/Channel.h"

namespace Items {
class ItemUpgradeManager;
}

namespace Core::MainMenu::Events {

class ItemLeveled : public engine::Channel<Items::ItemUpgradeManager*> {};   // the slot that was upgraded
class ItemSelected : public engine::Channel<Items::ItemUpgradeManager*> {};  // the slot whose variant was chosen

// Purchases and variant choices of the room's item slots.
class MainMenuEvents {
public:
    MainMenuEvents() = delete;

    static inline ItemLeveled OnItemUpgraded;
    static inline ItemSelected OnItemSelected;
};

}  // namespace Core::MainMenu::Events
