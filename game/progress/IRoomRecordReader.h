#pragma once
#include "game/progress/ItemData.h"
#include "game/progress/LivingRoomData.h"

namespace Core::MainMenu {
class RoomManager;
}
namespace Items {
class ItemUpgradeManager;
}

namespace Core::SavingSystems {

// Reads the save records of a live room and of one of its item slots. The room screen's code
// implements it, as only it knows both classes; the player manager keeps what it is given.
class IRoomRecordReader {
public:
    virtual ~IRoomRecordReader() = default;
    // The room's LivingRoomIndex, and one record per slot of its ItemsInRoom in list order.
    virtual LivingRoomData RecordOf(const Core::MainMenu::RoomManager* room) const = 0;
    // The slot's ItemTypeID, current upgrade level and current item id.
    virtual ItemData RecordOf(const Items::ItemUpgradeManager* slot) const = 0;
};

}  // namespace Core::SavingSystems
