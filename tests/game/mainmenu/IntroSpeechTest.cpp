/*
 * Plays the room screen with pointer presses and checks which speech bubbles and controls show
 * after each step. Start plays the first frame itself, so a start notice is over before a counter
 * can be hooked; the intro tests therefore start once, hook their counters on the event channels
 * and start again. The other two tests find the rug's slot through the RoomManager: one buys a
 * style and looks for the sofa speech, the other moves the slot's button place off the screen and
 * measures where the button ends up.
 */
#include <gtest/gtest.h>

#include "engine/ui/UIRect.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/mainmenu/MainMenuFixture.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"
#include "game/ui/mainmenu/BuyMenuUIManager.h"
#include "game/ui/mainmenu/buttons/ItemSlotButton.h"

namespace main_menu_test {
namespace {

using UI::MainMenu::Events::MainMenuUIEvents;

class IntroSpeechTest : public MainMenuFixture {
protected:
    std::vector<bool> BubblesShown() const {
        // One flag per bubble in the overlay's order, so comparing with a list of three also
        // checks that exactly three bubbles exist.
        std::vector<bool> shown;
        for (const auto& bubble : Overlay().IntroSpeeches()) shown.push_back(Shown(bubble));
        return shown;
    }
    void TapAnywhere() { Tap({100.0f, 900.0f}); }
};

TEST_F(IntroSpeechTest, EachPressShowsTheNextBubbleAndTheLastPressEndsTheIntro) {
    Player player;
    player.LivingRooms = "[]";  // a new room: nothing bought
    Start(1, player);
    // These references stay good across the next Start, since the counters belong to the fixture
    // and not to the world that Start replaces.
    int& started = Count(MainMenuUIEvents::OnIntroSpeechStarted);
    int& finished = Count(MainMenuUIEvents::OnIntroSpeechFinished);
    // Counted from here on, so restart the screen to hear its start.
    Start(1, player);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(BubblesShown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Shown(Overlay().PlayBut));
    EXPECT_FALSE(Shown(Overlay().SettingsBut));
    EXPECT_FALSE(Shown(Overlay().ChangeItemsBut));
    TapAnywhere();
    EXPECT_EQ(BubblesShown(), (std::vector<bool>{false, true, false}));
    TapAnywhere();
    EXPECT_EQ(BubblesShown(), (std::vector<bool>{false, false, true}));
    // The third bubble still shows here, so the finish notice must come with the press that clears
    // it, not with its appearance.
    EXPECT_EQ(finished, 0);
    TapAnywhere();
    EXPECT_EQ(BubblesShown(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Shown(Overlay().PlayBut));
    EXPECT_TRUE(Shown(Overlay().SettingsBut));
    // With nothing bought this button stays away after the intro too; the next test, whose room
    // begins with a bought item, expects it to show.
    EXPECT_FALSE(Shown(Overlay().ChangeItemsBut));
    // A press after the end must not send the finish notice a second time.
    TapAnywhere();
    EXPECT_EQ(finished, 1);
}

TEST_F(IntroSpeechTest, ARoomWhoseFirstItemIsFinishedMakesTheBubblesButShowsNone) {
    Start();
    int& started = Count(MainMenuUIEvents::OnIntroSpeechStarted);
    Start();
    EXPECT_EQ(started, 0);
    EXPECT_EQ(BubblesShown(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Shown(Overlay().PlayBut));
    EXPECT_TRUE(Shown(Overlay().ChangeItemsBut));
}

TEST_F(IntroSpeechTest, TheSofaSpeechFollowsAFirstStepPurchaseInTheFirstRoomOnly) {
    // The fixture writes the same bought sofa into the record of whichever room is shown, so the
    // two passes differ in the room alone.
    for (int room : {1, 2}) {
        Player player;
        player.Gold = 5000;
        player.CurrentLivingRoom = room;
        Start(1, player);
        constexpr int Rug = 2;
        Items::ItemUpgradeManager* rug = nullptr;
        for (const auto& slot : Core::MainMenu::RoomManager::Instance->GetItemsInRoom())
            if (slot->GetID() == Rug) rug = slot.Get();
        ASSERT_NE(rug, nullptr);
        Click(rug->MyUpgradeButton.Get());
        Run(0.3f);
        auto& menu = *world->FindObjectOfType<UI::MainMenu::BuyMenuUIManager>();
        Click(&menu.SelectButtons.at(0)->GetObject());
        Click(menu.BuyAcceptButton.Get());
        EXPECT_EQ(Shown(Overlay().SofaCompleteSpeech), room == 1) << room;
        // The controls come back after the purchase, the speech or not.
        EXPECT_TRUE(Shown(Overlay().PlayBut)) << room;
    }
}

TEST_F(IntroSpeechTest, AFloatingButtonOverASlotOffTheScreenIsHeldWhollyOnIt) {
    Start();
    constexpr int Rug = 2;
    Items::ItemUpgradeManager* rug = nullptr;
    for (const auto& slot : Core::MainMenu::RoomManager::Instance->GetItemsInRoom())
        if (slot->GetID() == Rug) rug = slot.Get();
    ASSERT_NE(rug, nullptr);
    engine::SceneObject& button = *rug->MyUpgradeButton;
    auto* slotButton = button.GetComponent<UI::MainMenu::Buttons::ItemSlotButton>();
    ASSERT_NE(slotButton, nullptr);
    // The slot's button place far off to the left and below.
    rug->SelectButtonTrans->GetTransform().SetPosition({-500.0f, -500.0f, 0.0f});
    // Called directly, so the new place is taken up without waiting for a frame.
    slotButton->PlaceOverSlot();
    auto* rect = button.GetComponent<engine::UIRect>();
    const engine::UIRect::ScreenRect bounds = rect->ScreenBounds();
    EXPECT_GE(bounds.Min.x, -0.5f);
    EXPECT_GE(bounds.Min.y, -0.5f);
    EXPECT_GE(rect->AnchoredPosition().x, UI::MainMenu::Buttons::ItemSlotButton::EdgeMargin);
}

}  // namespace
}  // namespace main_menu_test
