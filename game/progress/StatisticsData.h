#pragma once
#include <optional>

#include <nlohmann/json.hpp>

namespace Core::SavingSystems {

class JsonRecord;

// The player's statistics file: what has happened over every run so far. A default record is a
// player who has not played yet.
struct StatisticsData {
    static constexpr int Version = 1;

    int LevelsStarted = 0;
    int LevelsWon = 0;
    int LevelsLost = 0;
    // Levels won in a row: the run going on now, and the longest so far.
    int WinStreak = 0;
    int BestWinStreak = 0;
    int CardsCompleted = 0;  // 2048s made on the levels' tables
    int GoldEarned = 0;
    int GoldSpent = 0;
    int RoomsFinished = 0;
    int SecondsPlayed = 0;

    // Of the levels that ended, how many were won, in whole percent; nothing before the first end.
    std::optional<int> WinRatePercent() const;

    nlohmann::ordered_json ToJson() const;
    // Missing members stay 0, unknown ones are ignored; throws JsonRecord::Error when a member
    // is of the wrong kind or below 0, as no count of the game can be.
    static StatisticsData FromRecord(const JsonRecord& record);

    bool operator==(const StatisticsData&) const = default;
};

}  // namespace Core::SavingSystems
