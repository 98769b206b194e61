/*
 * Opens the settings panel over a running level, asks for the lessons and checks both answers: yes
 * counts as one failed level and switches to the tutorial scene, while no closes the question and
 * leaves the level in play with input on.
 */
#include "game/core/GameManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// "How to play" over a level: the settings panel's button, then the question, with the real buttons.
class HowToPlayFromALevelTest : public GameFixture {
protected:
    void AskFromTheSettings() {
        StartAndDeal(0, {{1, {-4.0f, 8.0f}}, {3, {4.0f, 8.0f}}});
        Click("SettingsBut");
        Run(0.5f);
        Click("HowToPlayBut");
        Run(0.5f);
    }
};

TEST_F(HowToPlayFromALevelTest, AsksFirstAndLeavingLosesTheLevel) {
    AskFromTheSettings();
    EXPECT_FALSE(Shown("SettingsMenu"));
    ASSERT_TRUE(Shown("HowToPlayWarning"));
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
    // Cleared here, the count below covers the yes button alone and not notices from the steps
    // before it.
    notices.Clear();
    Click("HowToPlayYesBtn");
    EXPECT_EQ(notices.Count("LevelFail"), 1u);
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InTutorialSceneName);
}

TEST_F(HowToPlayFromALevelTest, SayingNoKeepsTheLevelGoing) {
    AskFromTheSettings();
    Click("HowToPlayNoBtn");
    Run(0.5f);
    EXPECT_FALSE(Shown("HowToPlayWarning"));
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
    EXPECT_TRUE(Gate().CanInput());
}

}  // namespace
}  // namespace game_test
