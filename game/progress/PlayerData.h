#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "game/progress/LivingRoomData.h"
#include "game/progress/PlayerManager.h"

namespace Core::SavingSystems {

// The whole player file. A default record is a new player.
struct PlayerData {
    static constexpr int Version = 1;

    int PlayerDataVersion = Version;  // written, never examined
    int CurrentLevel = PlayerManager::FirstLevelIndex;
    int CurrentLivingRoom = PlayerManager::FirstLivingRoomIndex;
    std::vector<LivingRoomData> PlayerItems;  // in the order the rooms were first opened
    int Gold = PlayerManager::StartingGold;
    int WildCards = PlayerManager::StartingWildCards;
    int Discards = PlayerManager::StartingDiscards;
    int TotalLevelsPlayed = PlayerManager::FirstLevelIndex;

    PlayerData() = default;
    // The manager's progress as the file keeps it (a lent stock as it was lent), room records included.
    explicit PlayerData(const PlayerManager& playerManager);

    nlohmann::ordered_json ToJson() const;
    // Missing members keep the new player's value, unknown ones are ignored; throws
    // JsonRecord::Error when a member is of the wrong kind.
    static PlayerData FromRecord(const JsonRecord& record);
    // Brings values that no play could have produced back into range, with a log line each.
    void BringIntoRange();

    bool operator==(const PlayerData&) const = default;
};

}  // namespace Core::SavingSystems
