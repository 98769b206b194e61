/*
 * Moves the play counts into a JSON record and back, and works out the win rate. One template
 * visits the counts with their member names: writing passes a lambda that stores each value,
 * reading passes one that fetches and checks it. The version is handled apart from that visit.
 */
#include "game/progress/StatisticsData.h"

#include <string>

#include "game/progress/JsonRecord.h"

namespace Core::SavingSystems {

namespace {

// Each count with its member name, so writing and reading cannot drift apart.
template <class Data, class Visit>
void ForEachCount(Data& data, Visit visit) {
    visit("LevelsStarted", data.LevelsStarted);
    visit("LevelsWon", data.LevelsWon);
    visit("LevelsLost", data.LevelsLost);
    visit("WinStreak", data.WinStreak);
    visit("BestWinStreak", data.BestWinStreak);
    visit("CardsCompleted", data.CardsCompleted);
    visit("GoldEarned", data.GoldEarned);
    visit("GoldSpent", data.GoldSpent);
    visit("RoomsFinished", data.RoomsFinished);
    visit("SecondsPlayed", data.SecondsPlayed);
}

}  // namespace

std::optional<int> StatisticsData::WinRatePercent() const {
    const long long ended = static_cast<long long>(LevelsWon) + LevelsLost;
    if (ended <= 0) return std::nullopt;
    // Adding half the divisor rounds to the nearest percent: 2 won and 1 lost give (200 + 1) / 3 =
    // 67.
    return static_cast<int>((static_cast<long long>(LevelsWon) * 100 + ended / 2) / ended);
}

nlohmann::ordered_json StatisticsData::ToJson() const {
    nlohmann::ordered_json json;
    json["StatisticsDataVersion"] = Version;
    ForEachCount(*this, [&json](const char* member, int value) { json[member] = value; });
    return json;
}

StatisticsData StatisticsData::FromRecord(const JsonRecord& record) {
    StatisticsData data;
    // The version is not among the visited counts, so it is named here, before unknown members are
    // reported.
    record.Ignore("StatisticsDataVersion");
    ForEachCount(data, [&record](const char* member, int& value) {
        // The 0 already in the field is the fallback for a missing member.
        value = record.Int(member, value);
        if (value < 0) throw JsonRecord::Error(std::string(member) + " is " + std::to_string(value) + ", below 0");
    });
    record.ReportUnknownMembers();
    return data;
}

}  // namespace Core::SavingSystems
