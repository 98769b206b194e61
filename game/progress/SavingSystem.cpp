#include "game/progress/SavingSystem.h"

#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"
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
        data = PlayerData::FromRecord(JsonRecord(*json, "PlayerData", PlayerSaveName));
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
        return TutorialData::FromRecord(JsonRecord(*json, "TutorialData", TutorialSaveName));
    } catch (const JsonRecord::Error& fault) {
        SetAsideDamaged(path, fault.what());
        return std::nullopt;
    }
}

std::string SavingSystem::GetTutorialSavePath() { return engine::DataDirectory::Path() + "/" + TutorialSaveName; }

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
