#include "game/progress/SavingSystem.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "game/progress/JsonRecord.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/TutorialData.h"

namespace Core::SavingSystems {

namespace {
constexpr int Indent = 4;
}

void SavingSystem::SavePlayer() {
    if (!PlayerManager::Instance) {
        engine::Log::Error("There is no player manager to save");
        return;
    }
    WriteRecord(GetPlayerSavePath(), PlayerData(*PlayerManager::Instance).ToJson());
}

bool SavingSystem::LoadPlayer() {
    if (!PlayerManager::Instance) {
        engine::Log::Error("There is no player manager to load the player into");
        return false;
    }
    const std::string path = GetPlayerSavePath();
    auto json = ReadRecord(path);
    if (!json) return false;
    PlayerData data;
    try {
        data = PlayerData::FromRecord(JsonRecord(*json, "PlayerData"));
    } catch (const JsonRecord::Error& fault) {
        SetAsideDamaged(path, fault.what());
        return false;
    }
    data.BringIntoRange();
    PlayerManager::Instance->LoadPlayerFrom(data);
    return true;
}

std::string SavingSystem::GetPlayerSavePath() { return engine::DataDirectory::Path() + "/" + PlayerSaveName; }

void SavingSystem::SaveTutorialData(const TutorialData& tutorialData) {
    WriteRecord(GetTutorialSavePath(), tutorialData.ToJson());
}

std::optional<TutorialData> SavingSystem::LoadTutorialData() {
    const std::string path = GetTutorialSavePath();
    auto json = ReadRecord(path);
    if (!json) return std::nullopt;
    try {
        return TutorialData::FromRecord(JsonRecord(*json, "TutorialData"));
    } catch (const JsonRecord::Error& fault) {
        SetAsideDamaged(path, fault.what());
        return std::nullopt;
    }
}

std::string SavingSystem::GetTutorialSavePath() { return engine::DataDirectory::Path() + "/" + TutorialSaveName; }

bool SavingSystem::WriteRecord(const std::string& path, const nlohmann::ordered_json& record) {
    return engine::AtomicFile::WriteAtomically(path, record.dump(Indent) + "\n");
}

std::optional<nlohmann::ordered_json> SavingSystem::ReadRecord(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    auto text = engine::AtomicFile::ReadWhole(path);
    if (!text) {
        SetAsideDamaged(path, "it cannot be read");
        return std::nullopt;
    }
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        SetAsideDamaged(path, "it is not a JSON text");
        return std::nullopt;
    }
    return json;
}

void SavingSystem::SetAsideDamaged(const std::string& path, const std::string& fault) {
    const std::string aside = path + DamagedSuffix;
    engine::Log::Error("The save file " + path + " is damaged (" + fault + "); it is kept as " + aside +
                       " and a new one is started");
    engine::AtomicFile::MoveAside(path, aside);
}

}  // namespace Core::SavingSystems
