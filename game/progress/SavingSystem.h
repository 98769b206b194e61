#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace Core::SavingSystems {

struct TutorialData;

// Writes and reads the player file, one JSON record in the data folder. A write replaces the
// whole file or nothing; a file that cannot be trusted is kept aside and a new player starts.
class SavingSystem {
public:
    SavingSystem() = delete;

    static constexpr const char* PlayerSaveName = "Player.sav";
    static constexpr const char* TutorialSaveName = "Tutorial.sav";
    static constexpr const char* DamagedSuffix = ".damaged";

    // Writes the player manager's progress. A failed write is logged; the next save tries again.
    static void SavePlayer();
    // Hands the saved player to the player manager; false (a new player) when there is no
    // file or when it was damaged and has been moved aside.
    static bool LoadPlayer();
    static std::string GetPlayerSavePath();

    // The tutorial flags, written whole; a failed write is logged.
    static void SaveTutorialData(const TutorialData& tutorialData);
    // Nothing when there is no file, or when it was damaged and has been moved aside: no hint
    // has been shown then.
    static std::optional<TutorialData> LoadTutorialData();
    static std::string GetTutorialSavePath();

    // The mechanism shared by the save files.
    // Pretty-printed; false (logged) when the file could not be written.
    static bool WriteRecord(const std::string& path, const nlohmann::ordered_json& record);
    // Nothing when the file is missing; an unreadable or unparsable one is set aside first.
    static std::optional<nlohmann::ordered_json> ReadRecord(const std::string& path);
    // Keeps the latest damaged copy as path + ".damaged" for a look, so the next save cannot
    // overwrite what might still be recovered.
    static void SetAsideDamaged(const std::string& path, const std::string& fault);
};

}  // namespace Core::SavingSystems
