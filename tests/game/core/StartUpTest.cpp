/*
 * Runs the game's start-up code against scripted services and checks what it leaves behind. The
 * fixture installs the services, prepares the platform with a fresh data folder, adds the systems
 * to its world and registers the object templates; each test then triggers start-up itself,
 * through CoreManager or GameSetup. The template registry and the managers' Instance pointers are
 * reached without going through the fixture, so a test that swaps or removes a template registers
 * the content again before it ends.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "engine/PlatformTempFolder.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "game/cards/CardList.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/CoreManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/StatisticsManager.h"
#include "services/ScriptedServices.h"

namespace {

// Start-up as the game runs it, in a fresh data folder with the scripted services.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
        content::LaunchOptions options;
        options.DataDir = dataDir.string();
        options.LocalServices = false;
        options.Seed = 7;
        content::GameSetup::PreparePlatform(options);
        content::GameSetup::AddSystems(world, false);
        content::GameSetup::RegisterContent();
    }
    void TearDown() override {
        Services::ServiceProvider::Uninstall();
    }
    std::vector<std::string> ObjectNamesInOrder() {
        std::vector<std::string> names;
        // Names come back in the order of this list, whichever object was created first, so the
        // result tells only which of them exist.
        for (const char* name : {"GameManager", "PlayerManager", "CardList", "SoundManager", "AnalyticsManager"})
            if (world.FindObject(name)) names.push_back(name);
        return names;
    }

    // Declared ahead of dataDir, which is built from it, and of the world, which is therefore
    // destroyed first.
    PlatformTempFolder temp;
    std::filesystem::path dataDir = temp / "data";  // made by the start-up itself
    Services::ScriptedServices* services = nullptr;
    engine::World world;
};

TEST_F(StartUpTest, CreatesTheSixPersistentManagersInOrderEachReadyBeforeTheNext) {
    std::vector<std::string> seen;
    // Each template is wrapped so that it sees which managers exist when it is created.
    for (const char* name : {"GameManager", "PlayerManager", "CardList", "SoundManager", "AnalyticsManager", "StatisticsManager"}) {
        std::string path = std::string(Core::CoreManager::CorePath) + name;
        // A copy, because the wrapper registered under the same path below must still be able to
        // call the original.
        auto original = *engine::TemplateRegistry::Find(path);
        engine::TemplateRegistry::Register(path, [original, name, &seen](engine::World& w) -> engine::SceneObject& {
            std::string ready = name;
            ready += ":";
            if (Core::GameManager::Instance) ready += " game";
            if (Core::PlayerManager::Instance) ready += " player";
            if (Cards::CardList::Instance) ready += " cards";
            if (Core::SoundManager::Instance) ready += " sound";
            if (Core::AnalyticsManager::Instance) ready += " analytics";
            // Noted before the original template runs, so a manager is missing from its own entry:
            // PlayerManager records only game.
            seen.push_back(ready);
            return original(w);
        });
    }
    ASSERT_TRUE(Core::CoreManager::BeforeSceneLoad());
    EXPECT_EQ(seen, (std::vector<std::string>{"GameManager:", "PlayerManager: game", "CardList: game player",
                                              "SoundManager: game player cards", "AnalyticsManager: game player cards sound",
                                              "StatisticsManager: game player cards sound analytics"}));
    EXPECT_NE(Core::StatisticsManager::Instance, nullptr);
    EXPECT_EQ(world.ObjectCount(), 6u);
    content::GameSetup::RegisterContent();  // restores the plain templates for the other tests
}

TEST_F(StartUpTest, AMissingTemplateStopsStartUpAtThatManagerWithALogLine) {
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    engine::TemplateRegistry::Unregister("Core/CardList");
    // An EXPECT lets the test go on after a failure, so the sink, which writes to a local vector,
    // is still removed and the template restored.
    EXPECT_FALSE(Core::CoreManager::BeforeSceneLoad());
    engine::Log::RemoveSink(sink);
    content::GameSetup::RegisterContent();
    // CardList comes third, so the two managers before it stay and the sound and analytics
    // managers are not there.
    EXPECT_EQ(ObjectNamesInOrder(), (std::vector<std::string>{"GameManager", "PlayerManager"}));
    bool named = false;
    for (auto& line : lines) named |= line.find("Core/CardList") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(StartUpTest, TheLoginSceneLeadsToTheRoomScreenOfTheGroupWithItsMusicAndAManagerCopyDestroysItself) {
    services->Group = 2;
    content::LaunchOptions options;
    ASSERT_TRUE(content::GameSetup::Start(world, options));
    EXPECT_EQ(world.ActiveSceneName(), "Login");
    // The login scene hands over within one frame; the music is looked at one frame later.
    world.Step(1.0f / 60);
    EXPECT_EQ(world.ActiveSceneName(), "MainMenuNoMeta");
    world.Step(1.0f / 60);
    EXPECT_EQ(Core::SoundManager::Instance->MusicSource()->Clip, Core::SoundManager::Instance->MetaMusic);  // the room's piece
    Core::PlayerManager* first = Core::PlayerManager::Instance;
    world.Instantiate("Core/PlayerManager");
    // No frame is stepped after Instantiate, so the copy must already be gone from the search when
    // that call returns.
    EXPECT_EQ(Core::PlayerManager::Instance, first);
    EXPECT_EQ(world.FindObjectsOfType<Core::PlayerManager>().size(), 1u);
}

}  // namespace
