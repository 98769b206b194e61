/*
 * Turns one room and its item records into JSON and back. Both directions must use the same member
 * names, since a name missing on reading quietly leaves the default.
 */
#include "game/progress/LivingRoomData.h"

#include "game/progress/JsonRecord.h"

namespace Core::SavingSystems {

LivingRoomData::LivingRoomData(int livingRoomIndex, std::vector<ItemData> itemDatas)
    : LivingRoomIndex(livingRoomIndex), ItemDatas(std::move(itemDatas)) {}

nlohmann::ordered_json LivingRoomData::ToJson() const {
    nlohmann::ordered_json json;
    json["LivingRoomIndex"] = LivingRoomIndex;
    // Set before the loop so that a room without items is written with an empty array, not without
    // the member.
    json["ItemDatas"] = nlohmann::ordered_json::array();
    for (const auto& item : ItemDatas) json["ItemDatas"].push_back(item.ToJson());
    return json;
}

LivingRoomData LivingRoomData::FromRecord(const JsonRecord& record) {
    LivingRoomData room;
    room.LivingRoomIndex = record.Int("LivingRoomIndex", room.LivingRoomIndex);
    for (const auto& item : record.Records("ItemDatas")) room.ItemDatas.push_back(ItemData::FromRecord(item));
    // Has to follow the reads: a member not asked for by then is logged as unknown.
    record.ReportUnknownMembers();
    return room;
}

}  // namespace Core::SavingSystems
