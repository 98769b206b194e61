/*
 * Spends the player's gold in the current room by buying the cheapest open slot again and again.
 * Each pass searches the slots afresh, because a purchase changes levels, prices and gold. The
 * loop ends when nothing is on offer, the gold falls short or the room changes.
 */
#include "content/autoplay/AutoplayShopper.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Random.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"
#include "game/progress/PlayerManager.h"

namespace content {

namespace {

// The slot on offer with the lowest price (the first of equals in the room's order), or null.
Items::ItemUpgradeManager* CheapestOnOffer(const Core::MainMenu::RoomManager& room) {
    Items::ItemUpgradeManager* cheapest = nullptr;
    for (const auto& slot : room.GetItemsInRoom()) {
        if (!slot || !slot->IsBuyButtonEnabled() || slot->GetIsAtMaxLevel()) continue;
        if (!cheapest || slot->GetCurrentUpgradeCost() < cheapest->GetCurrentUpgradeCost()) cheapest = slot.Get();
    }
    return cheapest;
}

}  // namespace

bool AutoplayShopper::Shop(std::ostream& out) {
    Core::MainMenu::RoomManager* room = Core::MainMenu::RoomManager::Instance;
    Core::PlayerManager* player = Core::PlayerManager::Instance;
    if (!room || !player) return false;
    // Both values are read before buying, since the last purchase may move the player on to
    // another room.
    const int roomIndex = room->GetLivingRoomIndex();
    const int roomBefore = player->CurrentLivingRoom;
    while (Items::ItemUpgradeManager* slot = CheapestOnOffer(*room)) {
        // Kept from before the upgrade, as the slot's current cost may differ once its level has
        // changed.
        const int price = slot->GetCurrentUpgradeCost();
        // If the cheapest slot is out of reach, so are the others.
        if (player->GetGold() < price) return false;
        const auto& variants = slot->ItemIDsPerLevel[static_cast<size_t>(slot->GetCurrentLevel())].ItemsThisLevel;
        slot->UpgradeItem(engine::Random::Range(0, static_cast<int>(variants.size())));
        out << "bought room=" << roomIndex << " item=" << slot->GetID() << " level=" << slot->GetCurrentLevel()
            << " variant=" << slot->GetCurrentItemID() << " price=" << price << " gold=" << player->GetGold() << std::endl;
        if (player->CurrentLivingRoom != roomBefore) {
            out << "room finished " << roomIndex << std::endl;
            return true;
        }
    }
    return false;
}

}  // namespace content
