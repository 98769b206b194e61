/*
 * Carries the player's progress between the running manager and the JSON of the player file. For a
 * save, the manager is copied into a PlayerData and written out by ToJson. For a load, FromRecord
 * checks only the kind of each member, and BringIntoRange then corrects the numbers, so a caller
 * of FromRecord alone gets them as the file has them.
 */
#include "game/progress/PlayerData.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/progress/JsonRecord.h"

namespace Core::SavingSystems {

namespace {

void KeepAtLeast(int& value, int lowest, const std::string& name) {
    if (value >= lowest) return;
    engine::Log::Warning("Player.sav: " + name + " is " + std::to_string(value) + ", below " + std::to_string(lowest) +
                         "; using " + std::to_string(lowest));
    value = lowest;
}

// Expects lowest to be no greater than highest, so at most one of the two corrections happens.
// With the bounds 1 and 55, a level of 0 becomes 1 and a level of 60 becomes 55, each with one
// warning.
void KeepWithin(int& value, int lowest, int highest, const std::string& name) {
    KeepAtLeast(value, lowest, name);
    if (value <= highest) return;
    engine::Log::Warning("Player.sav: " + name + " is " + std::to_string(value) + ", above " + std::to_string(highest) +
                         "; using " + std::to_string(highest));
    value = highest;
}

}  // namespace

// Takes the saved wild cards and discards, not the current ones; otherwise a save during the
// tutorial would store the tutorial's own stock.
PlayerData::PlayerData(const PlayerManager& playerManager)
    : CurrentLevel(playerManager.GetCurrentLevel()),
      CurrentLivingRoom(playerManager.CurrentLivingRoom),
      PlayerItems(playerManager.GetItems()),
      Gold(playerManager.GetGold()),
      WildCards(playerManager.GetSavedWildCards()),
      Discards(playerManager.GetSavedDiscards()),
      TotalLevelsPlayed(playerManager.GetTotalLevelsPlayed()) {}

nlohmann::ordered_json PlayerData::ToJson() const {
    nlohmann::ordered_json json;
    // The constant is written, not the PlayerDataVersion member, so a changed member does not
    // reach the file.
    json["PlayerDataVersion"] = Version;
    json["CurrentLevel"] = CurrentLevel;
    json["CurrentLivingRoom"] = CurrentLivingRoom;
    json["PlayerItems"] = nlohmann::ordered_json::array();
    for (const auto& room : PlayerItems) json["PlayerItems"].push_back(room.ToJson());
    json["Gold"] = Gold;
    json["WildCards"] = WildCards;
    json["Discards"] = Discards;
    json["TotalLevelsPlayed"] = TotalLevelsPlayed;
    return json;
}

PlayerData PlayerData::FromRecord(const JsonRecord& record) {
    PlayerData data;
    // Marks the version as known; without this the report at the end would log it as a member
    // nobody asked for.
    record.Ignore("PlayerDataVersion");
    data.CurrentLevel = record.Int("CurrentLevel", data.CurrentLevel);
    data.CurrentLivingRoom = record.Int("CurrentLivingRoom", data.CurrentLivingRoom);
    // An Error from a single room or item passes through here and rejects the whole player record,
    // not just that room.
    for (const auto& room : record.Records("PlayerItems")) data.PlayerItems.push_back(LivingRoomData::FromRecord(room));
    data.Gold = record.Int("Gold", data.Gold);
    data.WildCards = record.Int("WildCards", data.WildCards);
    data.Discards = record.Int("Discards", data.Discards);
    data.TotalLevelsPlayed = record.Int("TotalLevelsPlayed", data.TotalLevelsPlayed);
    record.ReportUnknownMembers();
    return data;
}

void PlayerData::BringIntoRange() {
    KeepWithin(CurrentLevel, PlayerManager::FirstLevelIndex, PlayerManager::LastLevelIndex, "CurrentLevel");
    // The upper bound is 4, not 3, because 4 is the valid state after the last room is finished.
    KeepWithin(CurrentLivingRoom, PlayerManager::FirstLivingRoomIndex, PlayerManager::FinishedLivingRoomIndex,
               "CurrentLivingRoom");
    KeepAtLeast(Gold, 0, "Gold");
    KeepAtLeast(WildCards, 0, "WildCards");
    KeepAtLeast(Discards, 0, "Discards");
    // Has no upper bound: the count goes on rising after CurrentLevel has rewound.
    KeepAtLeast(TotalLevelsPlayed, PlayerManager::FirstLevelIndex, "TotalLevelsPlayed");
    // A negative upgrade count would make the slot look up a price before its first one.
    for (auto& room : PlayerItems)
        for (auto& item : room.ItemDatas)
            KeepAtLeast(item.CurrentLevel, 0,
                        "CurrentLevel of item " + std::to_string(item.ItemTypeID) + " in room " +
                            std::to_string(room.LivingRoomIndex));
}

}  // namespace Core::SavingSystems
