/*
 * Copies the live room's state into save records, building the room's record from the slot
 * overload's results. Both overloads use their pointer unchecked, so callers must pass a live
 * object.
 */
#include "game/meta/RoomRecordReader.h"

#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"

namespace Core::MainMenu {

Core::SavingSystems::LivingRoomData RoomRecordReader::RecordOf(const RoomManager* room) const {
    std::vector<Core::SavingSystems::ItemData> items;
    // Empty references are left out, so a record's position can differ from its slot's: three
    // entries with the middle one empty give two records.
    for (const auto& slot : room->GetItemsInRoom())
        if (slot) items.push_back(RecordOf(slot.Get()));
    return Core::SavingSystems::LivingRoomData(room->GetLivingRoomIndex(), std::move(items));
}

Core::SavingSystems::ItemData RoomRecordReader::RecordOf(const Items::ItemUpgradeManager* slot) const {
    return Core::SavingSystems::ItemData(slot->GetID(), slot->GetCurrentLevel(), slot->GetCurrentItemID());
}

}  // namespace Core::MainMenu
