/*
 * Checks which controls and panels the room screen shows as the player moves between the buy menu,
 * the gold notice, a finished room and the sofa speech. Many steps are set off by invoking the
 * event channels directly, which leaves out the purchases that would lead there and tests only how
 * the overlay answers. MainControls condenses the state into four flags that nearly every test
 * compares before or after a step.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIText.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/meta/EndGameCamera.h"
#include "game/mainmenu/MainMenuFixture.h"

namespace main_menu_test {
namespace {

using Core::Events::CoreEvents;
using UI::MainMenu::Events::MainMenuUIEvents;

class MainMenuFlowTest : public MainMenuFixture {
protected:
    // Gold, play, settings and change items, as the player sees them.
    std::vector<bool> MainControls() const {
        const auto& o = Overlay();
        // Shown gives false for an empty reference as well as for a hidden object, so this also
        // works on the screen without rooms, which has no change-items button.
        return {Shown(o.MainMenuGoldCurrency), Shown(o.PlayBut), Shown(o.SettingsBut), Shown(o.ChangeItemsBut)};
    }
    std::string LevelLabel() const { return Find("NextLevel")->GetComponent<engine::UIText>()->Text; }
    // The room-complete panel comes in once the room's closing move is over.
    void WatchTheClosingMove() { Run(world->FindObjectOfType<EndGameCamera>()->ClosingMoveSeconds() + 0.3f); }
};

TEST_F(MainMenuFlowTest, EachGroupOpensOnItsOwnScreen) {
    Player player;
    player.TotalLevelsPlayed = 12;
    Start(1, player);
    // The fixture's file holds CurrentLevel 13 beside 12 levels played, and the label must read
    // 12.
    EXPECT_EQ(LevelLabel(), "LVL 12");
    EXPECT_EQ(MainControls(), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(Shown(Overlay().NotEnoughGoldUI));
    EXPECT_FALSE(Shown(Overlay().MetaCompleteUI));
    EXPECT_FALSE(Shown(Overlay().SofaCompleteSpeech));

    // Restart keeps the player's file as it is and only builds a new world, so both groups are
    // judged on the same progress.
    Restart(2);
    EXPECT_EQ(world->ActiveSceneName(), Core::GameManager::MainMenuNoMetaSceneName);
    EXPECT_EQ(LevelLabel(), "LVL 12");
    EXPECT_EQ(MainControls(), (std::vector<bool>{true, true, true, false}));
    // No rooms, so nothing to buy or finish.
    EXPECT_FALSE(Overlay().ChangeItemsBut);
    // The references themselves must be empty here; Shown would also be false for a panel that
    // exists but is hidden.
    EXPECT_FALSE(Overlay().NotEnoughGoldUI);
    EXPECT_FALSE(Overlay().MetaCompleteUI);
}

TEST_F(MainMenuFlowTest, TheBuyMenuHidesTheMainControlsAndClosingItBringsBackAllButChangeItems) {
    Start();
    // The null argument means no slot takes part; only the hiding of the controls is under test.
    MainMenuUIEvents::OnClickUpgradeItemButton.Invoke(nullptr);
    EXPECT_EQ(MainControls(), (std::vector<bool>{false, false, false, false}));
    MainMenuUIEvents::OnClickBuyUICloseButton.Invoke();
    EXPECT_EQ(MainControls(), (std::vector<bool>{true, true, true, false}));
    // It stays hidden for the rest of the visit, whatever brings the controls back.
    MainMenuUIEvents::OnClickSelectItemButton.Invoke(nullptr);
    MainMenuUIEvents::OnClickSelectUICloseButton.Invoke();
    EXPECT_EQ(MainControls(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(MainMenuFlowTest, TheNotEnoughGoldPanelOpensOnItsNoticeAndClosesWithItsButtonOrEsc) {
    Start();
    // Both passes use the same screen, so the second also proves that the panel can open again
    // after being closed.
    for (bool byEsc : {false, true}) {
        CoreEvents::OnNotEnoughGold.Invoke();
        Run(0.3f);
        ASSERT_TRUE(Shown(Overlay().NotEnoughGoldUI)) << byEsc;
        if (byEsc) Escape();
        else Click("NotEnoughGoldCloseBut");
        // No frame runs between Esc and this check, so the panel has to go at once.
        EXPECT_FALSE(Shown(Overlay().NotEnoughGoldUI)) << byEsc;
    }
}

TEST_F(MainMenuFlowTest, AFinishedRoomShowsTheWayOnOrAfterTheLastRoomTheThanksOfAllCustomers) {
    struct Case {
        int Room;
        bool AllDone;
    };
    // Room 3 is the last one: it expects the thanks and the keep-playing button, where rooms 1 and
    // 2 expect the next-room button.
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}}) {
        Player player;
        player.CurrentLivingRoom = c.Room;
        Start(1, player);
        // Opened beforehand so that the end of the room has a settings panel to close.
        Click("SettingsBut");
        CoreEvents::OnRoomFinished.Invoke();
        WatchTheClosingMove();
        EXPECT_FALSE(Shown("SettingsMenu")) << c.Room;
        EXPECT_EQ(MainControls(), (std::vector<bool>{false, false, false, false})) << c.Room;
        ASSERT_TRUE(Shown(Overlay().MetaCompleteUI)) << c.Room;
        EXPECT_EQ(Shown("NextMetaBut"), !c.AllDone) << c.Room;
        EXPECT_EQ(Shown("AllRoomsDone"), c.AllDone) << c.Room;
        // After the last room the cards go on: the room screen again, with its play button.
        EXPECT_EQ(Shown("KeepPlayingBut"), c.AllDone) << c.Room;
    }
}

TEST_F(MainMenuFlowTest, TheNextRoomButtonOpensTheRoomScreenAgain) {
    Start();
    // Hooked after Start, so the load of the first screen is not counted and the button alone must
    // account for the one load.
    int& loads = Count(CoreEvents::OnPreMainMenuSceneLoad);
    CoreEvents::OnRoomFinished.Invoke();
    WatchTheClosingMove();
    Click("NextMetaBut");
    Frame();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(world->ActiveSceneName(), Core::GameManager::MainMenuSceneName);
    // The default player begins in room 1, so the button has moved the room on by one.
    EXPECT_EQ(PlayerManager().CurrentLivingRoom, 2);
    EXPECT_FALSE(Shown(Overlay().MetaCompleteUI));
    // The next room's customer starts telling about it.
    ASSERT_EQ(Overlay().IntroSpeeches().size(), 3u);
    EXPECT_TRUE(Shown(Overlay().IntroSpeeches()[0]));
    EXPECT_EQ(MainControls(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(MainMenuFlowTest, TheSofaSpeechHidesPlayAndSettingsUntilTheNextPress) {
    Start();
    Overlay().ActivateSofaCompleteSpeech();
    Frame();
    EXPECT_TRUE(Shown(Overlay().SofaCompleteSpeech));
    EXPECT_EQ(MainControls(), (std::vector<bool>{true, false, false, false}));
    Tap({270.0f, 585.0f});
    EXPECT_FALSE(Shown(Overlay().SofaCompleteSpeech));
    // Change items does not return with the others, although a fresh start with this player shows
    // it.
    EXPECT_EQ(MainControls(), (std::vector<bool>{true, true, true, false}));
}

}  // namespace
}  // namespace main_menu_test
