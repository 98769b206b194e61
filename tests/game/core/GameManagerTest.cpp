/*
 * Checks which scene follows each notice, button or direct call, using the real GameManager in a
 * world whose scenes contain nothing but a probe. A call or channel reaches the manager, which
 * announces the switch and requests a scene, and the next world step makes that scene active. The
 * probe of the scene being left writes the announcements into the fixture's log, so order and
 * count can be compared. The player's group comes from the scripted services and must be set
 * before a main menu is requested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/GameManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/InGameUIEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "services/ScriptedServices.h"
#include "tests/CaseName.h"

namespace {

using Core::Events::CoreEvents;

// Records what the flow raises, subscribed like a scene component of the old scene.
struct FlowProbe : engine::Component {
    // Points to the fixture's vector and does not own it. It is set right after the component is
    // added, and the handlers use it unchecked, so nothing may be announced before that.
    std::vector<std::string>* Log = nullptr;
    void OnActivate() override {
        CoreEvents::OnPreMainMenuSceneLoad.AddListener(this, &FlowProbe::PreMainMenu);
        CoreEvents::OnPreInGameSceneLoad.AddListener(this, &FlowProbe::PreInGame);
        CoreEvents::OnInGameSceneStartedLoading.AddListener(this, &FlowProbe::StartedLoading);
    }
    // Takes off the same three listeners, so a probe of a scene already left adds no entries and
    // the log counts each announcement once.
    void OnDeactivate() override {
        CoreEvents::OnPreMainMenuSceneLoad.RemoveListener(this, &FlowProbe::PreMainMenu);
        CoreEvents::OnPreInGameSceneLoad.RemoveListener(this, &FlowProbe::PreInGame);
        CoreEvents::OnInGameSceneStartedLoading.RemoveListener(this, &FlowProbe::StartedLoading);
    }
    void PreMainMenu() { Log->push_back("pre main menu, requested: " + Requested()); }
    void PreInGame() { Log->push_back("pre in-game, requested: " + Requested()); }
    void StartedLoading() { Log->push_back("started loading"); }
    // Gives the scene active at the moment of the announcement. While it still reads Login, the
    // switch has not taken effect.
    std::string Requested() { return GetWorld().ActiveSceneName(); }
};

class GameFlowTest : public ::testing::Test {
protected:
    // The services are installed before the managers exist, and the scenes are registered before
    // Login is loaded. The builders capture this fixture, so they must not run after it is gone.
    void SetUp() override {
        services = &Services::ServiceProvider::Install<Services::ScriptedServices>();
        for (const char* name : {"Login", "MainMenu", "MainMenuNoMeta", "InGame", "Tutorial"})
            engine::SceneRegistry::Register(name, [this](engine::World& w) {
                w.CreateObject("probe").AddComponent<FlowProbe>().Log = &log;
            });
        world.CreateObject("GameManager").AddComponent<Core::GameManager>();
        world.CreateObject("AnalyticsManager").AddComponent<Core::AnalyticsManager>();
        world.LoadSceneNow("Login");
    }
    void TearDown() override { Services::ServiceProvider::Uninstall(); }
    // One step is enough to carry out a pending scene request.
    void Frame() { world.Step(1.0f / 60); }

    engine::World world;
    Services::ScriptedServices* services = nullptr;
    std::vector<std::string> log;
};

struct GroupCase {
    std::string Name;
    int Group;
    std::string Scene;
};

class MainMenuByGroup : public GameFlowTest, public ::testing::WithParamInterface<GroupCase> {};

// The announcement is raised even for a group without a main menu of its own. Groups 3 and 0
// therefore log an entry and still stay on Login.
TEST_P(MainMenuByGroup, LoadsTheRoomScreenOfThePlayersGroup) {
    services->Group = GetParam().Group;
    Core::GameManager::LoadMainMenuScene();
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), GetParam().Scene);
    // Stops the test on an empty log, where front would be invalid.
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.front(), "pre main menu, requested: Login");
}

INSTANTIATE_TEST_SUITE_P(Groups, MainMenuByGroup,
                         ::testing::Values(GroupCase{"with the rooms", 1, "MainMenu"},
                                           GroupCase{"without the rooms", 2, "MainMenuNoMeta"},
                                           GroupCase{"unknown group", 3, "Login"}, GroupCase{"no group", 0, "Login"}),
                         ByCaseName{});

TEST_F(GameFlowTest, LevelSwitchAnnouncesBeforeAndAfterTheRequestWhileTheOldSceneListens) {
    Core::GameManager::LoadInGameScene();
    // Compared before a frame runs: both entries are written inside the call, by the probe of
    // Login. After the frame that probe is gone.
    EXPECT_EQ(log, (std::vector<std::string>{"pre in-game, requested: Login", "started loading"}));
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "InGame");
}

// Follows one player through the scenes, with a frame after each notice so that the request is
// carried out before the next one. Group 2 is used throughout, so both returns to the menu end in
// MainMenuNoMeta.
TEST_F(GameFlowTest, ButtonsAndNoticesLeadThroughTheScenes) {
    services->Group = 2;
    CoreEvents::OnLoginSceneLoaded.Invoke();
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "MainMenuNoMeta");
    UI::MainMenu::Events::MainMenuUIEvents::OnClickPlayButton.Invoke();
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "InGame");
    // A retry goes from the level scene to the level scene, so the name stays the same.
    UI::InGame::Events::InGameUIEvents::OnClickTryAgainButton.Invoke();
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "InGame");
    UI::InGame::Events::InGameUIEvents::OnClickWinContinueButton.Invoke();
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "MainMenuNoMeta");
    UI::MainMenu::Events::MainMenuUIEvents::OnClickHowToPlayButton.Invoke();
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "Tutorial");
    // A finished tutorial leads into a level, not back to the menu it was opened from.
    CoreEvents::OnTutorialFinished.Invoke();
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "InGame");
}

TEST_F(GameFlowTest, ASecondCopyDestroysItselfAndTheFirstKeepsListening) {
    Core::GameManager* first = Core::GameManager::Instance;
    auto& copy = world.CreateObject("copy").AddComponent<Core::GameManager>();
    // The reference serves just to build the tracking Ref. That Ref is already false, so the copy
    // was destroyed while it was being added, without waiting for a step.
    engine::Ref<Core::GameManager> copyRef(&copy);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(Core::GameManager::Instance, first);
    // Loads directly, past the manager, so it adds nothing to the log. A second listening copy
    // would make the count below 4 instead of 2.
    world.LoadSceneNow("InGame");
    UI::InGame::Events::InGameUIEvents::OnClickTryAgainButton.Invoke();
    EXPECT_EQ(log.size(), 2u);  // one pre-load and one started-loading: the flow answered once
}

}  // namespace
