/*
 * Pairs each save file with the game's own way of reading it, so that other code can run that
 * reader on a path of its choice. All builds the table and Find searches it by name. The rows drop
 * what the readers return; only their effects remain, such as a damaged file set aside.
 */
#include "game/progress/SaveFileReaders.h"

#include <filesystem>

#include "engine/platform/KeyValueStore.h"
#include "game/core/AnalyticsManager.h"
#include "game/progress/PlayerData.h"
#include "game/progress/SavingSystem.h"
#include "game/progress/StatisticsData.h"
#include "game/progress/TutorialData.h"
#include "services/LocalServices.h"

namespace Core::SavingSystems {

const std::vector<SaveFileReader>& SaveFileReaders::All() {
    // Built on the first call and kept until the program ends, so the pointers Find returns stay
    // valid. The services row uses only the folder of its path, so its file must have the usual
    // name.
    static const std::vector<SaveFileReader> readers = {
        {"player", SavingSystem::PlayerSaveName,
         [](const std::string& path) { SavingSystem::ReadPlayer(path); }},
        {"tutorial", SavingSystem::TutorialSaveName,
         [](const std::string& path) { SavingSystem::ReadTutorialData(path); }},
        {"stats", SavingSystem::StatisticsSaveName, [](const std::string& path) { SavingSystem::ReadStatistics(path); }},
        {"settings", engine::KeyValueStore::FileName, [](const std::string& path) { engine::KeyValueStore::Open(path); }},
        {"services", Services::LocalServices::GroupsFileName,
         [](const std::string& path) {
             // The service layer reads its file from its folder when a group is first asked for.
             Services::LocalServices(std::filesystem::path(path).parent_path().string(), Core::AnalyticsManager::AbTestName)
                 .GetGroupForABTest(Core::AnalyticsManager::AbTestName);
         }},
    };
    return readers;
}

// Compares the whole of Name, case included, and not FileName. The row belongs to the table, so
// callers must not delete it.
const SaveFileReader* SaveFileReaders::Find(const std::string& name) {
    for (const auto& reader : All())
        if (reader.Name == name) return &reader;
    return nullptr;
}

}  // namespace Core::SavingSystems
