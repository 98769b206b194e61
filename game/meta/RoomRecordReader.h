#pragma once
#include "game/progress/IRoomRecordReader.h"

namespace Core::MainMenu {

// Reads the save records of the live room and its item slots for the player manager.
class RoomRecordReader : public Core::SavingSystems::IRoomRecordReader {
public:
    Core::SavingSystems::LivingRoomData RecordOf(const RoomManager* room) const override;
    Core::SavingSystems::ItemData RecordOf(const Items::ItemUpgradeManager* slot) const override;
};

}  // namespace Core::MainMenu
