#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using WholeLevelTest = GameFixture;

// Two 2s on the table: into the first slot, the second onto it, and the table is empty.
TEST_F(WholeLevelTest, APlayerEmptiesTheTableSeesTheWinScreenAndTheSaveFileHoldsTheNextLevelAndTheGold) {
    StartAndDeal(0, {{1, {-4.0f, 6.0f}}, {1, {4.0f, 6.0f}}});
    DragToSlot(TableCardAt({-4.0f, 6.0f}), 0);
    EXPECT_FALSE(Shown(Screens().WinScreen));
    DragToSlot(TableCardAt({4.0f, 6.0f}), 0);

    EXPECT_TRUE(Shown(Screens().WinScreen));
    EXPECT_FALSE(Shown(Screens().RestartButton));
    EXPECT_EQ(EffectsPlaying(Core::SoundManager::Instance->WinSFX), 1u);
    EXPECT_FALSE(MusicPlaying());
    const nlohmann::json saved = SavedPlayer();
    EXPECT_EQ(saved["CurrentLevel"], LevelNumber + 1);
    EXPECT_EQ(saved["TotalLevelsPlayed"], 21);
    EXPECT_EQ(saved["Gold"], 400 + Cards::LevelManager::GoldPerLevel);

    Click("WinContinueBut");
    Frame();
    EXPECT_EQ(world.ActiveSceneName(), "MainMenu");
}

}  // namespace
}  // namespace game_test
