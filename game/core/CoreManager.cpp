/*
 * Loads the settings, then builds the persistent managers from templates that share one path
 * prefix. The calls are chained with &&, so the first failure skips the rest and becomes the
 * result.
 */
#include "game/core/CoreManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/cards/CardList.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/GameManager.h"
#include "game/core/SettingsManager.h"
#include "game/core/SoundManager.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/StatisticsManager.h"

namespace Core {

namespace {
template <class T>
bool CreateManager(const char* name) {
    // A manager that already exists counts as success, so a repeated call builds no second one.
    if (T::Instance) return true;
    std::string path = std::string(CoreManager::CorePath) + name;
    // Success is judged by what Instantiate returns; T::Instance is not looked at again.
    if (!engine::World::Current().Instantiate(path)) {
        engine::Log::Error("Start-up stopped: the manager template \"" + path + "\" is missing");
        return false;
    }
    return true;
}
}  // namespace

bool CoreManager::BeforeSceneLoad() {
    SettingsManager::LoadSettings();
    return CreateManager<GameManager>(GameManagerPath) && CreateManager<PlayerManager>(PlayerManagerPath) &&
           CreateManager<Cards::CardList>(CardListPath) && CreateManager<SoundManager>(SoundManagerPath) &&
           CreateManager<AnalyticsManager>(AnalyticsManagerPath) && CreateManager<StatisticsManager>(StatisticsManagerPath);
}

}  // namespace Core
