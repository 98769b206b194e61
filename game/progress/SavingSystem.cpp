/*
 * Connects the player, tutorial and statistics records with their files in the data folder. A save
 * turns the object into JSON for WriteRecord; a load goes through ReadInto, which gives a whole
 * record or nothing. Player data differs in two ways: it is taken from and given to
 * PlayerManager::Instance, which must exist first, and its numbers are corrected after reading.
 */
#include "game/progress/SavingSystem.h"

#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"
#include "game/progress/JsonRecord.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/StatisticsData.h"
#include "game/progress/TutorialData.h"

namespace Core::SavingSystems {

namespace {
constexpr int Indent = 4;

// The file's record as its owner reads it; a record the owner rejects is set aside as damaged.
template <class Record>
std::optional<Record> ReadInto(const std::string& path, const char* where, const char* file) {
    // With no JSON there is no record to judge; this function itself sets a file aside only when
    // its JSON was read but does not fit the record.
    auto json = SavingSystem::ReadRecord(path);
    if (!json) return std::nullopt;
    try {
        // The JsonRecord is built inside the try because its constructor also throws, for example
        // when the file holds an array instead of an object. It points to JSON it does not own, so
        // json must live until FromRecord returns.
        return Record::FromRecord(JsonRecord(*json, where, file));
    } catch (const JsonRecord::Error& fault) {
        SavingSystem::SetAsideDamaged(path, fault.what());
        return std::nullopt;
    }
}
}  // namespace

void SavingSystem::SavePlayer() {
    if (!PlayerManager::Instance) {
        engine::Log::Error("There is no player manager to save");
        return;
    }
    // Each save writes the complete record, however small the change was.
    WriteRecord(GetPlayerSavePath(), PlayerData(*PlayerManager::Instance).ToJson());
}

bool SavingSystem::LoadPlayer() {
    // Checked before the read, so that without a manager the file is not opened or set aside.
    if (!PlayerManager::Instance) {
        engine::Log::Error("There is no player manager to load the player into");
        return false;
    }
    std::optional<PlayerData> data = ReadPlayer(GetPlayerSavePath());
    // The manager keeps its values in this case, and OnCreate then fills in a new player.
    if (!data) return false;
    PlayerManager::Instance->LoadPlayerFrom(*data);
    return true;
}

std::optional<PlayerData> SavingSystem::ReadPlayer(const std::string& path) {
    std::optional<PlayerData> data = ReadInto<PlayerData>(path, "PlayerData", PlayerSaveName);
    // Numbers out of range do not cost the player the file: a CurrentLevel of 99 becomes 55, while
    // text in its place rejects the record. The correction is made in memory and reaches the file
    // with the next save.
    if (data) data->BringIntoRange();
    return data;
}

std::string SavingSystem::GetPlayerSavePath() { return engine::DataDirectory::Path() + "/" + PlayerSaveName; }

void SavingSystem::SaveTutorialData(const TutorialData& tutorialData) {
    WriteRecord(GetTutorialSavePath(), tutorialData.ToJson());
}

std::optional<TutorialData> SavingSystem::LoadTutorialData() { return ReadTutorialData(GetTutorialSavePath()); }

// Takes the path as a parameter so that SaveFileReaders can run it on another file;
// LoadTutorialData passes the usual one.
std::optional<TutorialData> SavingSystem::ReadTutorialData(const std::string& path) {
    return ReadInto<TutorialData>(path, "TutorialData", TutorialSaveName);
}

std::string SavingSystem::GetTutorialSavePath() { return engine::DataDirectory::Path() + "/" + TutorialSaveName; }

void SavingSystem::SaveStatistics(const StatisticsData& statistics) {
    WriteRecord(GetStatisticsSavePath(), statistics.ToJson());
}

std::optional<StatisticsData> SavingSystem::ReadStatistics(const std::string& path) {
    return ReadInto<StatisticsData>(path, "StatisticsData", StatisticsSaveName);
}

std::string SavingSystem::GetStatisticsSavePath() { return engine::DataDirectory::Path() + "/" + StatisticsSaveName; }

bool SavingSystem::WriteRecord(const std::string& path, const nlohmann::ordered_json& record) {
    return engine::SaveFile::WriteRecord(path, record, Indent);
}

std::optional<nlohmann::ordered_json> SavingSystem::ReadRecord(const std::string& path) {
    return engine::SaveFile::ReadRecord(path);
}

void SavingSystem::SetAsideDamaged(const std::string& path, const std::string& fault) {
    engine::SaveFile::SetAsideDamaged(path, fault);
}

std::optional<std::string> SavingSystem::CannotSaveReason() { return engine::SaveFile::Trouble(); }

}  // namespace Core::SavingSystems
