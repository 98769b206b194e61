#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Core::SavingSystems {

struct PlayerData;
struct StatisticsData;
struct TutorialData;

// Writes and reads the player file, one JSON record in the data folder. A write replaces the
// whole file or nothing; a damaged file is kept aside and a new player starts; a file that
// cannot be read is left alone for the whole run while a new player plays on.
class SavingSystem {
public:
    SavingSystem() = delete;

    static constexpr const char* PlayerSaveName = "Player.sav";
    static constexpr const char* TutorialSaveName = "Tutorial.sav";
    static constexpr const char* StatisticsSaveName = "Stats.sav";

    // Writes the player manager's progress. A failed write is logged; the next save tries again.
    static void SavePlayer();
    // Hands the saved player to the player manager; false (a new player) when there is no
    // usable file.
    static bool LoadPlayer();
    static std::string GetPlayerSavePath();
    // The player kept in this file, brought into range; nothing when there is no usable one.
    static std::optional<PlayerData> ReadPlayer(const std::string& path);

    // The tutorial flags, written whole; a failed write is logged.
    static void SaveTutorialData(const TutorialData& tutorialData);
    // Nothing when there is no file, or when it was damaged and has been moved aside: no hint
    // has been shown then.
    static std::optional<TutorialData> LoadTutorialData();
    // The tutorial flags kept in this file; nothing when there is no usable one.
    static std::optional<TutorialData> ReadTutorialData(const std::string& path);
    static std::string GetTutorialSavePath();

    // The statistics, written whole; a failed write is logged.
    static void SaveStatistics(const StatisticsData& statistics);
    // The statistics kept in this file; nothing when there is no usable one (a damaged one has
    // been moved aside), and the counting starts from zero.
    static std::optional<StatisticsData> ReadStatistics(const std::string& path);
    static std::string GetStatisticsSavePath();

    // The mechanism every save file of the game goes through (engine::SaveFile has the rules).
    // Pretty-printed; false (logged) when the file could not be written or must not be.
    static bool WriteRecord(const std::string& path, const nlohmann::ordered_json& record);
    // The file's record, or nothing when it is missing, damaged (kept aside) or unreadable
    // (left alone and never written over in this run).
    static std::optional<nlohmann::ordered_json> ReadRecord(const std::string& path);
    // For an owner that finds the record unusable (a member of the wrong kind): keeps the file
    // as "<path>.damaged-<UTC time>" beside the next one.
    static void SetAsideDamaged(const std::string& path, const std::string& fault);
    // One line for the room screen when progress cannot be saved in this run, and why.
    static std::optional<std::string> CannotSaveReason();
};

}  // namespace Core::SavingSystems
