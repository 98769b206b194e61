/*
 * Checks how the win and fail screens look: how the win panel grows to full size, and which
 * customer's picture the screens carry. The tests for a shown screen reach it by play, either
 * dragging the last card into slot 0 or confirming a restart, and then search the screen's
 * children by object name. For group 2 the two NoMeta screens must hold no customer at all.
 */
#include "content/rooms/CustomerPortrait.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "game/core/events/CoreEvents.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Core::Events::CoreEvents;

// Where the only table card is laid, and where PlayTheLastCard looks for it; the two must agree.
constexpr glm::vec2 LastCardAt{0.0f, 6.0f};

class EndScreenLookTest : public GameFixture {
protected:
    void PlayTheLastCard() { DragToSlot(TableCardAt(LastCardAt), 0); }
    // At rest means at full size. Only the x scale is compared, with a small tolerance for
    // rounding.
    static bool AtRest(engine::UIRect& panel) {
        return std::abs(panel.GetTransform().LocalScale().x - 1.0f) < 1e-4f;
    }
};

// The win panel comes in over a while, so the last completion and the coins stay in sight
// behind it; it opens when the level has paid, as before.
TEST_F(EndScreenLookTest, TheWinPanelComesInOverHalfASecondAfterTheLevelHasPaid) {
    StartAndDeal(2, {{1, LastCardAt}});  // the first deck card lies open
    PlayTheLastCard();
    ASSERT_TRUE(RunUntil([&] { return Shown(Screens().WinScreen); }));
    const double shownAt = world.Time();
    EXPECT_EQ(notices.Names({"Coins", "AllFinished", "LevelSuccess"}),
              (std::vector<std::string>{"Coins", "AllFinished", "LevelSuccess"}));
    // The sum is 810, and all of it must be in the player's gold by the time the screen shows.
    EXPECT_EQ(PlayerManager().GetGold(), 400 + 10 + 400);  // the deck's one closed card, then the level's pay

    engine::SceneObject* screen = Screens().WinScreen.Get();
    engine::UIRect* panel = nullptr;
    for (engine::UIRect* rect : screen->GetComponentsInChildren<engine::UIRect>())
        if (rect->GetObject().Name == "Panel") panel = rect;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(AtRest(*panel));
    // Stopping two frames short keeps this look before the 0.3 s mark even if Run plays a frame
    // more than asked.
    Run(0.3f - 2 * Dt);
    EXPECT_FALSE(AtRest(*panel)) << "still coming in at 0.3 s";
    // RunUntil counts its 0.8 s from here, about 0.3 s after the screen came up. The check after
    // it is the stricter one, as it measures from shownAt.
    ASSERT_TRUE(RunUntil([&] { return AtRest(*panel); }, 0.8f));
    EXPECT_LE(world.Time() - shownAt, 0.8);
}

struct CustomerCase {
    const char* Name;
    int Room;      // the player's current room
    bool Won;      // the win screen, or the fail screen after a restart
    int Customer;  // whose picture shows
};

class EndScreenCustomerTest : public EndScreenLookTest, public ::testing::WithParamInterface<CustomerCase> {};

TEST_P(EndScreenCustomerTest, ShowsTheCustomerOfThePlayersRoom) {
    const CustomerCase& c = GetParam();
    StartAndDeal(0, {{1, LastCardAt}}, PlayerStart{.CurrentLivingRoom = c.Room});
    if (c.Won) {
        PlayTheLastCard();
    } else {
        // A confirmed restart loses the level, which brings up the fail screen without playing a
        // card.
        Click("RestartButton");
        Click("RestartYesBtn");
    }
    engine::SceneObject* screen = c.Won ? Screens().WinScreen.Get() : Screens().FailScreen.Get();
    ASSERT_TRUE(RunUntil([&] { return Shown(screen); }));
    engine::UIImage* customer = nullptr;
    for (engine::UIImage* image : screen->GetComponentsInChildren<engine::UIImage>())
        if (image->GetObject().Name == "Customer") customer = image;
    ASSERT_NE(customer, nullptr);
    // Must hold before the names are compared, since the comparison reads through Source.
    ASSERT_NE(customer->Sprite.Source, nullptr);
    EXPECT_EQ(customer->Sprite.Source->Name, content::CustomerPortrait::OfRoom(c.Customer).Source->Name);
}

// Rooms 1 to 3 each show their own customer. Room 4 means that every room is finished, and the
// picture stays with customer 3.
INSTANTIATE_TEST_SUITE_P(Rooms, EndScreenCustomerTest,
                         ::testing::Values(CustomerCase{"the first room won", 1, true, 1}, CustomerCase{"the second room lost", 2, false, 2},
                                           CustomerCase{"the third room won", 3, true, 3},
                                           CustomerCase{"every room finished lost", 4, false, 3}),
                         ByCaseName());

TEST_F(EndScreenLookTest, WithoutTheRoomsTheEndScreensShowNoCustomer) {
    StartAndDeal(0, TableOf({1, 2}), PlayerStart{}, 2);
    // Neither screen has been opened here, so the pictures are looked for inside closed screens.
    for (engine::SceneObject* screen : {Screens().NoMetaWinScreen.Get(), Screens().NoMetaFailScreen.Get()})
        for (engine::UIImage* image : screen->GetComponentsInChildren<engine::UIImage>(true))
            EXPECT_NE(image->GetObject().Name, "Customer") << screen->Name;
}

}  // namespace
}  // namespace game_test
