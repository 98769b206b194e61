/*
 * Measures the room screen in several window sizes and checks that nothing covers what the player
 * needs to see or press. The fixture's window is set from the case before Start, the shown
 * controls, buy buttons and speech parts are turned into boxes in screen coordinates, and the
 * boxes are tested against each other or against a slot's projected point. The speech test reuses
 * these helpers under its own suite, with a list of cases that also varies the room.
 */
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/UIRect.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/meta/RoomManager.h"
#include "game/mainmenu/MainMenuFixture.h"
#include "tests/CaseName.h"

namespace main_menu_test {
namespace {

struct Box {
    std::string Name;
    glm::vec2 Min;
    glm::vec2 Max;
    // Boxes that only share an edge do not overlap: spans 0 to 10 and 10 to 20 fail the strict
    // comparison 10 < 10.
    bool Overlaps(const Box& o) const { return Min.x < o.Max.x && o.Min.x < Max.x && Min.y < o.Max.y && o.Min.y < Max.y; }
    // Edges count as inside, so a piece exactly on the sheet's border is taken as covered.
    bool Holds(glm::vec2 p) const { return p.x >= Min.x && p.x <= Max.x && p.y >= Min.y && p.y <= Max.y; }
};

// Lets the failure messages name the boxes with their corners, as in "screen (0,0)-(540,1170)".
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << b.Name << " (" << b.Min.x << "," << b.Min.y << ")-(" << b.Max.x << "," << b.Max.y << ")";
}

struct ShapeCase {
    const char* Name;
    engine::Screen Size;
    // Read only by the speech test; the other tests start with the default player, who is in room
    // 1.
    int Room = 1;
};

class RoomScreenShapeTest : public MainMenuFixture, public ::testing::WithParamInterface<ShapeCase> {
protected:
    // Must be set before Start, because the launch copies this value into the new world.
    void SetUp() override { screen = GetParam().Size; }
    Box BoxOf(engine::SceneObject& object) {
        const engine::UIRect::ScreenRect bounds = object.GetComponent<engine::UIRect>()->ScreenBounds();
        return {object.Name, bounds.Min, bounds.Max};
    }
    std::vector<Items::ItemUpgradeManager*> Slots() const {
        std::vector<Items::ItemUpgradeManager*> slots;
        for (const auto& slot : Core::MainMenu::RoomManager::Instance->GetItemsInRoom()) slots.push_back(slot.Get());
        return slots;
    }
    Box Screen() const { return {"screen", {0.0f, 0.0f}, glm::vec2(screen.Width, screen.Height)}; }
    bool Inside(const Box& b) const {
        // Half a pixel of slack for rounding: on a 540 wide screen a right edge at 540.5 still
        // passes.
        constexpr float pixel = 0.5f;
        return b.Min.x >= -pixel && b.Min.y >= -pixel && b.Max.x <= static_cast<float>(screen.Width) + pixel &&
               b.Max.y <= static_cast<float>(screen.Height) + pixel;
    }
};

// The play row, the gold and the settings stand clear of every buy button over the room.
TEST_P(RoomScreenShapeTest, TheOverlaysControlsLeaveEveryBuyButtonFree) {
    Start();
    std::vector<Box> controls;
    for (const char* name : {"PlayBut", "NextLevel", "SettingsBut", "MainMenuGoldCurrency", "ChangeItemsBut"})
        if (Shown(name)) controls.push_back(BoxOf(*Find(name)));
    // Hidden controls were skipped above, so without this a screen that shows hardly any would
    // pass with little compared.
    ASSERT_GE(controls.size(), 3u);
    int offers = 0;
    for (Items::ItemUpgradeManager* slot : Slots()) {
        if (!Shown(slot->MyUpgradeButton)) continue;
        ++offers;
        const Box offer = BoxOf(*slot->MyUpgradeButton);
        for (const Box& control : controls) EXPECT_FALSE(control.Overlaps(offer)) << control << " covers " << offer;
    }
    // With no buy button on show the loop would compare nothing and the test would pass for no
    // reason.
    EXPECT_GT(offers, 0);
    for (const Box& control : controls) EXPECT_TRUE(Inside(control)) << control << " is cut off";
}

// The sheet of styles slides in where it leaves the piece being bought in sight.
TEST_P(RoomScreenShapeTest, TheBuyMenuLeavesThePieceBeingBoughtInSight) {
    Start();
    for (Items::ItemUpgradeManager* slot : Slots()) {
        if (!Shown(slot->MyUpgradeButton)) continue;
        Click(slot->MyUpgradeButton.Get());
        // Gives the sheet 19 frames to slide in (0.3 s is 18 steps and Run adds one), so that it
        // is measured in its open place.
        Run(0.3f);
        // Child searches one level down only, so the path is walked step by step.
        const Box sheet = BoxOf(Child(Child(*Find("BuyMenu"), "Sheet"), "Panel"));
        // The slot's own position stands for the piece, so this checks one point and not the whole
        // outline.
        const glm::vec2 piece(engine::Camera::Main()->WorldToScreenPoint(slot->GetTransform().Position()));
        EXPECT_TRUE(Screen().Holds(piece)) << "slot " << slot->GetID() << " lies off the screen";
        EXPECT_FALSE(sheet.Holds(piece)) << sheet << " covers slot " << slot->GetID() << " at " << piece.x << "," << piece.y;
        Click("CloseButton");
        // The sheet has to be away before the next slot's button is checked and clicked.
        Run(0.3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, RoomScreenShapeTest,
                         ::testing::Values(ShapeCase{"phone 540x1170", {540, 1170}}, ShapeCase{"large upright 1280x1400", {1280, 1400}},
                                           ShapeCase{"landscape 1280x720", {1280, 720}}, ShapeCase{"full hd 1920x1080", {1920, 1080}},
                                           ShapeCase{"near square 900x1000", {900, 1000}}),
                         ByCaseName{});

// A separate suite, so that its cases by room run only the speech test and the window cases above
// run only the two tests of the base suite.
class CustomerSpeechTest : public RoomScreenShapeTest {};

// The customer speaks from the floor below the furniture on an upright screen and from the
// lower left corner in a landscape window: in every room neither the portrait nor the bubble
// covers a buy button.
TEST_P(CustomerSpeechTest, LeavesEveryBuyButtonFree) {
    Player player;
    player.CurrentLivingRoom = GetParam().Room;
    player.LivingRooms = "[]";  // a new room: the customer speaks first
    Start(1, player);
    // Only the first bubble is measured, the one that shows right after the start.
    engine::SceneObject* speech = Overlay().IntroSpeeches().front().Get();
    ASSERT_TRUE(Shown(speech));
    engine::SceneObject& speaker = Child(*speech, "Speaker");
    // Measured apart, so a buy button may stand in the free space beside the bubble or the
    // portrait, which one box around both would forbid.
    const Box pieces[] = {BoxOf(Child(speaker, "Portrait")), BoxOf(Child(speaker, "Bubble"))};
    int offers = 0;
    for (Items::ItemUpgradeManager* slot : Slots()) {
        if (!Shown(slot->MyUpgradeButton)) continue;
        ++offers;
        const Box offer = BoxOf(*slot->MyUpgradeButton);
        for (const Box& piece : pieces) EXPECT_FALSE(piece.Overlaps(offer)) << piece << " covers " << offer;
    }
    EXPECT_GT(offers, 0);
}

// Phone, large upright and landscape windows are tried with all three rooms, full hd and near
// square with room 2 alone.
INSTANTIATE_TEST_SUITE_P(RoomsAndWindows, CustomerSpeechTest,
                         ::testing::Values(ShapeCase{"room 1 phone", {540, 1170}, 1}, ShapeCase{"room 2 phone", {540, 1170}, 2},
                                           ShapeCase{"room 3 phone", {540, 1170}, 3}, ShapeCase{"room 1 large upright", {1280, 1400}, 1},
                                           ShapeCase{"room 2 large upright", {1280, 1400}, 2}, ShapeCase{"room 3 large upright", {1280, 1400}, 3},
                                           ShapeCase{"room 1 landscape", {1280, 720}, 1}, ShapeCase{"room 2 landscape", {1280, 720}, 2},
                                           ShapeCase{"room 3 landscape", {1280, 720}, 3}, ShapeCase{"room 2 full hd", {1920, 1080}, 2},
                                           ShapeCase{"room 2 near square", {900, 1000}, 2}),
                         ByCaseName{});

}  // namespace
}  // namespace main_menu_test
