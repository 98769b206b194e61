/*
 * Converts a slot's saved state to and from JSON. Both directions spell the member names out, so a
 * name changed in only one of them would make saved values read back as 0.
 */
#include "game/progress/ItemData.h"

#include "game/progress/JsonRecord.h"

namespace Core::SavingSystems {

ItemData::ItemData(int iD, int currentLevel, int currentItemId)
    : ItemTypeID(iD), CurrentLevel(currentLevel), CurrentItemID(currentItemId) {}

nlohmann::ordered_json ItemData::ToJson() const {
    nlohmann::ordered_json json;
    json["ItemTypeID"] = ItemTypeID;
    json["CurrentLevel"] = CurrentLevel;
    json["CurrentItemID"] = CurrentItemID;
    return json;
}

ItemData ItemData::FromRecord(const JsonRecord& record) {
    ItemData item;
    item.ItemTypeID = record.Int("ItemTypeID", item.ItemTypeID);
    item.CurrentLevel = record.Int("CurrentLevel", item.CurrentLevel);
    item.CurrentItemID = record.Int("CurrentItemID", item.CurrentItemID);
    // Has to follow the reads, since it reports the members that have not been asked for by then.
    record.ReportUnknownMembers();
    return item;
}

}  // namespace Core::SavingSystems
