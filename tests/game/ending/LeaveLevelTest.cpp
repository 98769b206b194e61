#include "engine/app/Application.h"
#include "game/core/GameManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/InGameUIEvents.h"
#include "game/progress/StatisticsManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Core::Events::CoreEvents;
using UI::InGame::Events::InGameUIEvents;

const std::vector<TableCard> TwoCards = {{1, {-4.0f, 6.0f}}, {2, {4.0f, 6.0f}}};

using LeaveLevelTest = GameFixture;

TEST_F(LeaveLevelTest, TheBackArrowAsksFirstAndNoOrEscKeepsTheLevel) {
    StartAndDeal(3, TwoCards);
    notices.Clear();
    Click(Screens().BackButton.Get());
    EXPECT_TRUE(Shown("LeaveLevelWarning"));
    Run(0.5f);
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
    Click("LeaveLevelNoBtn");
    EXPECT_FALSE(Shown("LeaveLevelWarning"));
    Click(Screens().BackButton.Get());
    engine::Application::OnEscape.Invoke();
    EXPECT_FALSE(Shown("LeaveLevelWarning"));
    Run(0.5f);
    EXPECT_EQ(notices.Count("LevelFail"), 0u);
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
}

// Confirmed, it loses the level as a confirmed restart does, and the room screen opens with no
// fail screen on the way.
TEST_F(LeaveLevelTest, LeavingLosesTheLevelAndOpensTheRoomScreenWithoutTheFailScreen) {
    StartAndDeal(3, TwoCards);
    notices.Clear();
    // Heard after the level screen's own listeners, so it sees what they showed.
    bool failScreenSeen = true;
    OnEach(CoreEvents::OnLevelFail, [&] { failScreenSeen = Shown(Screens().GetFailScreen()); });
    Click(Screens().BackButton.Get());
    Click("LeaveLevelYesBtn");
    EXPECT_EQ(notices.Count("LevelFail"), 1u);
    ASSERT_FALSE(services->Reports.empty());
    EXPECT_EQ(services->Reports.back().Kind, Services::ScriptedServices::ReportKind::LevelFailed);
    EXPECT_EQ(Core::StatisticsManager::Instance->GetStatistics().LevelsLost, 1);
    EXPECT_FALSE(failScreenSeen);
    Run(0.1f);
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::MainMenuSceneName);
    EXPECT_EQ(SavedPlayer()["CurrentLevel"], LevelNumber);
}

// A question whose yes loses the level means nothing once the level ends another way.
using Question = engine::Ref<engine::SceneObject> UI::InGame::InGameUIManager::*;
class QuestionAtTheEndingTest : public GameFixture, public ::testing::WithParamInterface<std::pair<const char*, Question>> {};

TEST_P(QuestionAtTheEndingTest, ClosesWhenTheEndingStarts) {
    // Heard before the scene's own listeners: the question is open as the ending starts.
    OnEach(CoreEvents::StartLevelSuccessAnims, [&] { (Screens().*GetParam().second)->SetActive(true); });
    StartAndDeal(3, {{1, {0.0f, 6.0f}}});
    DragToSlot(TableCardAt({0.0f, 6.0f}), 0);
    ASSERT_EQ(notices.Count("SuccessAnims"), 1u);
    EXPECT_FALSE(Shown(Screens().*GetParam().second));
    ASSERT_TRUE(RunUntil([&] { return Shown(Screens().WinScreen); }));
    EXPECT_EQ(notices.Count("LevelFail"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Questions, QuestionAtTheEndingTest,
                         ::testing::Values(std::pair{"Restart", &UI::InGame::InGameUIManager::RestartWarning},
                                           std::pair{"LeaveLevel", &UI::InGame::InGameUIManager::LeaveLevelWarning},
                                           std::pair{"HowToPlay", &UI::InGame::InGameUIManager::HowToPlayWarning}),
                         [](const auto& info) { return std::string(info.param.first); });

// While a won level pays out, "How to play" asks nothing: leaving then would lose the win.
TEST_F(LeaveLevelTest, HowToPlayDuringTheEndingLeavesTheWinAlone) {
    StartAndDeal(3, {{1, {0.0f, 6.0f}}});
    DragToSlot(TableCardAt({0.0f, 6.0f}), 0);
    ASSERT_EQ(notices.Count("SuccessAnims"), 1u);
    ASSERT_EQ(notices.Count("LevelSuccess"), 0u);
    Click("SettingsBut");
    Run(0.4f);
    Click("HowToPlayBut");
    EXPECT_FALSE(Shown("HowToPlayWarning"));
    ASSERT_TRUE(RunUntil([&] { return Shown(Screens().WinScreen); }));
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
    EXPECT_EQ(SavedPlayer()["CurrentLevel"], LevelNumber + 1);
}

}  // namespace
}  // namespace game_test
