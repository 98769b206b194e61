/*
 * Takes a game from launch options to its first scene, in static steps that work on shared engine
 * state rather than on members. PreparePlatform sets up folders, log, settings, randomness and
 * services, AddSystems fills a world, and Start registers the content, runs the start-up and loads
 * a scene. Start calls neither of the other two, so a caller runs them before it.
 */
#include "content/GameSetup.h"

#include <chrono>
#include <optional>

#include "content/cards/CardListTemplate.h"
#include "content/cards/CardTemplates.h"
#include "content/core/CoreTemplates.h"
#include "content/editor/LevelEditorScene.h"
#include "content/rooms/RoomCatalogue.h"
#include "content/scenes/InGameScene.h"
#include "content/scenes/LoginScene.h"
#include "content/scenes/MainMenuScene.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "content/tutorials/TutorialScene.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/core/World.h"
#include "engine/physics/PointerDispatcher.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/BinaryFolder.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasInput.h"
#include "game/cards/LevelManager.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/CoreManager.h"
#include "game/meta/RoomRecordReader.h"
#include "game/progress/PlayerManager.h"
#include "services/LocalServices.h"

namespace content {

namespace {

// Asked for, or installed with the game beside its binary, or else the source tree's own
// (a game run from its build folder).
std::string AssetsFolder(const LaunchOptions& options) {
    if (!options.AssetsDir.empty()) return options.AssetsDir;
    if (std::optional<std::string> installed = engine::BinaryFolder::Find(PARLOUR_INSTALLED_ASSETS)) return *installed;
    return PARLOUR_ASSETS_DIR;
}

}  // namespace

void GameSetup::RegisterContent() {
    RegisterCoreTemplates();
    RegisterSoundManagerTemplate();
    Core::PlayerManager::RegisterTemplate(std::make_shared<Core::MainMenu::RoomRecordReader>());
    RoomCatalogue::RegisterTemplates();
    RegisterCardListTemplate();
    RegisterCardTemplates();
    RegisterLoginScene();
    RegisterMainMenuScenes();
    RegisterInGameScene();
    RegisterTutorialScene();
    RegisterLevelEditorScene();
}

void GameSetup::PreparePlatform(const LaunchOptions& options) {
    // The override has to come before Path() is read below: the log, the settings and the local
    // services all take their place from that one path.
    if (!options.DataDir.empty()) engine::DataDirectory::Override(options.DataDir);
    const std::string& data = engine::DataDirectory::Path();
    engine::Log::OpenFile(data + "/parlour.log");
    engine::AtomicFile::RemoveStaleTemporaries(data);
    engine::KeyValueStore::Open(data + "/settings.json");
    engine::Resources::SetRoot(AssetsFolder(options));
    // The seed is tested for presence, not for value, so a given seed of 0 is used as it is.
    // Without one, the clock's tick count stands in and runs differ.
    engine::Random::Seed(options.Seed ? *options.Seed
                                      : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // When this is false nothing is installed and AbGroup is not read here, so the caller's own
    // provider has to settle the group.
    if (options.LocalServices) {
        auto& services = Services::ServiceProvider::Install<Services::LocalServices>(data, Core::AnalyticsManager::AbTestName);
        services.SetGroupOverride(options.AbGroup);
    }
}

// The audio flag counts only for a world that has no audio system yet; otherwise the existing one
// stays, whatever the flag says.
void GameSetup::AddSystems(engine::World& world, bool withAudioDevice) {
    // The canvas sees the pointer before the world does.
    engine::CanvasInput::Of(world);
    world.AddSystem(std::make_unique<engine::PointerDispatcher>());
    engine::KeyDispatcher::Of(world);
    engine::TweenManager::Of(world);
    engine::AnimatorSystem::Of(world);
    // A world given its audio system already (one the caller listens to) keeps it.
    if (!world.GetSystem<engine::AudioSystem>())
        world.AddSystem(withAudioDevice ? engine::AudioSystem::WithDevice() : engine::AudioSystem::Silent());
}

bool GameSetup::Start(engine::World& world, const LaunchOptions& options) {
    RegisterContent();
    // Assigned on every start, so the default 0 also clears an override left by an earlier run in
    // the same process.
    Cards::LevelManager::LevelOverride = options.Level;
    // The managers have to exist before a scene loads; if they could not be made, no scene is
    // loaded and the world stays as it was given.
    if (!Core::CoreManager::BeforeSceneLoad()) return false;
    world.LoadSceneNow(options.FirstScene.empty() ? LoginSceneName : options.FirstScene);
    return true;
}

}  // namespace content
