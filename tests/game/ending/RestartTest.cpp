/*
 * Plays the restart confirmation of a level through its buttons and the Esc event, and checks
 * which start and end notices of the level follow. Each test deals a small table, clears the
 * notices so that nothing raised by the deal is counted, and opens the confirmation with
 * RestartButton. From there one test backs out, one confirms and then tries again, and one has the
 * level fail beneath the open panel.
 */
#include "engine/app/Application.h"
#include "game/core/events/CoreEvents.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Core::Events::CoreEvents;

const std::vector<TableCard> TwoCards = {{1, {-4.0f, 6.0f}}, {2, {4.0f, 6.0f}}};

// The notices of a level's start and end.
const std::vector<std::string> LevelEnds = {"LevelStarted", "LevelFail", "LevelSuccess"};

using RestartTest = GameFixture;

TEST_F(RestartTest, TheConfirmationClosesWithoutRestartingByItsCloseButtonOrEsc) {
    StartAndDeal(3, TwoCards);
    notices.Clear();
    Click("RestartButton");
    EXPECT_TRUE(Shown(Screens().RestartWarning));
    Click("RestartNoBtn");
    EXPECT_FALSE(Shown(Screens().RestartWarning));

    // Reopening the panel also shows that the first closing left RestartButton usable.
    Click("RestartButton");
    engine::Application::OnEscape.Invoke();
    EXPECT_FALSE(Shown(Screens().RestartWarning));
    // Esc means nothing to a closed panel.
    engine::Application::OnEscape.Invoke();
    // Only the notices named in LevelEnds are looked at; one entry would mean that backing out had
    // started or ended the level.
    EXPECT_TRUE(notices.Only(LevelEnds).empty());
    EXPECT_TRUE(Shown(Screens().RestartButton));
}

struct Group {
    int Number;
    const char* FailScreen;
    const char* OtherFailScreen;
};

class ConfirmedRestartTest : public GameFixture, public ::testing::WithParamInterface<Group> {};

TEST_P(ConfirmedRestartTest, FailsTheLevelWithTheGroupsScreenAndSoundAndTryAgainPlaysItAfresh) {
    const Group& group = GetParam();
    StartAndDeal(3, TwoCards, PlayerStart{}, group.Number);
    notices.Clear();
    // Without music at this point, the later check that it has stopped would prove nothing.
    ASSERT_TRUE(MusicPlaying());
    Click("RestartButton");
    Click("RestartYesBtn");

    EXPECT_EQ(notices.Names(LevelEnds), std::vector<std::string>{"LevelFail"});
    EXPECT_FALSE(Shown(Screens().RestartWarning));
    EXPECT_FALSE(Shown(Screens().RestartButton));
    EXPECT_FALSE(Shown(Screens().StreakSlider));
    EXPECT_FALSE(Shown(Screens().Streak2048));
    EXPECT_TRUE(Shown(group.FailScreen));
    EXPECT_FALSE(Shown(group.OtherFailScreen));
    EXPECT_EQ(EffectsPlaying(Core::SoundManager::Instance->GameFailSFX), 1u);
    EXPECT_FALSE(MusicPlaying());
    // Everything on the table is off; nothing turned into coins.
    for (const auto& card : Cards::CardManager::Instance->CardsInGame) EXPECT_FALSE(card && card->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(Shown("HandSlotManager"));
    EXPECT_FALSE(Shown("Deck"));
    // The player came in with 400 gold, so any pay for leftover cards would show here.
    EXPECT_EQ(PlayerManager().GetGold(), 400);
    EXPECT_EQ(SavedPlayer()["CurrentLevel"], LevelNumber);

    Click("TryAgainBut");
    Run(0.1f);
    EXPECT_EQ(world.ActiveSceneName(), "InGame");
    // The notices were not cleared after the failure, so the list must hold that one LevelFail
    // followed by exactly one new LevelStarted.
    EXPECT_EQ(notices.Names(LevelEnds), (std::vector<std::string>{"LevelFail", "LevelStarted"}));
    EXPECT_FALSE(Shown(group.FailScreen));
    EXPECT_TRUE(Shown("RestartButton"));
}

INSTANTIATE_TEST_SUITE_P(Groups, ConfirmedRestartTest,
                         ::testing::Values(Group{1, "FailScreen", "NoMetaFailScreen"}, Group{2, "NoMetaFailScreen", "FailScreen"}),
                         [](const auto& info) { return "Group" + std::to_string(info.param.Number); });

// A bomb may end the level while the confirmation is open: its yes is gone with it.
TEST_F(RestartTest, ALevelThatFailsWhileTheConfirmationIsOpenCannotFailTwice) {
    StartAndDeal(3, TwoCards);
    notices.Clear();
    Click("RestartButton");
    // Raised by the test itself, so the level fails without a click on the yes button.
    CoreEvents::OnLevelFail.Invoke();
    EXPECT_FALSE(Shown(Screens().RestartWarning));
    EXPECT_TRUE(Shown("FailScreen"));
    EXPECT_EQ(notices.Names(LevelEnds), std::vector<std::string>{"LevelFail"});
}

}  // namespace
}  // namespace game_test
