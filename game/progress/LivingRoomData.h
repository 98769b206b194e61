#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/ItemData.h"

namespace Core::SavingSystems {

// The item slots of one room the player has opened, in the room's own order.
struct LivingRoomData {
    int LivingRoomIndex = 0;
    std::vector<ItemData> ItemDatas;

    LivingRoomData() = default;
    LivingRoomData(int livingRoomIndex, std::vector<ItemData> itemDatas);

    nlohmann::ordered_json ToJson() const;
    // Missing members stay empty; throws JsonRecord::Error for a member of the wrong kind.
    static LivingRoomData FromRecord(const JsonRecord& record);

    bool operator==(const LivingRoomData&) const = default;
};

}  // namespace Core::SavingSystems
