/*
 * Follows the room-complete panel from the purchase that finishes a room to the load of the next
 * room screen. SetUp writes a room with a closing move of the case's length and a save that is one
 * purchase short, and both must be on disk before the room screen opens. The test then buys the
 * last piece, moves along a clock that starts at that purchase, and taps where the button would
 * be. The counter roomScreenLoads tells whether a tap led on.
 */
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "game/core/events/CoreEvents.h"
#include "game/ui/mainmenu/MainMenuUIManager.h"
#include "game/ui/mainmenu/buttons/MenuButtons.h"
#include "tests/CaseName.h"
#include "tests/game/meta/RoomScreenFixture.h"

namespace meta_test {
namespace {

using nlohmann::json;

struct PanelCase {
    std::string Name;
    int Room;
    float MoveSeconds;  // the time of the room's last closing key
    const char* Button;
    std::optional<engine::Screen> ResizedMidMove;
};

// The room-complete panel opens as the room's closing move begins; it stays out of sight and
// cannot be pressed until the move is over, so the player watches the finished room move.
class RoomCompletePanel : public RoomScreenFixture, public ::testing::WithParamInterface<PanelCase> {
protected:
    void SetUp() override {
        RoomScreenFixture::SetUp();
        const PanelCase& c = GetParam();
        json room = SmallRoom(c.Room);
        // The second key's time is the length of the move, so a case with 6 seconds keeps the
        // panel hidden for 6 seconds.
        room["EndCamera"] =
            json::array({{{"Time", 0}, {"Position", {0, 3, -3}}}, {{"Time", c.MoveSeconds}, {"Position", {1, 3, -4}}}});
        WriteRoom(c.Room, room.dump());
        // Slots 1 to 3 are already at their top level and slot 4 is at level 0, so a single
        // purchase there finishes the room.
        WriteSave(SaveWith(c.Room, c.Room, json::array({Record(1, 2, 15), Record(2, 1, 21), Record(3, 1, 33), Record(4, 0, 0)})));
        OpenRoomScreen();
        Core::Events::CoreEvents::OnPreMainMenuSceneLoad.Add(nullptr, _key, [this] { ++roomScreenLoads; });
    }
    void TearDown() override {
        // The callback holds this fixture's address and the event outlives the fixture, so it has
        // to be removed before the fixture goes.
        Core::Events::CoreEvents::OnPreMainMenuSceneLoad.Remove(nullptr, _key);
        RoomScreenFixture::TearDown();
    }

    UI::MainMenu::MainMenuUIManager& Overlay() const { return *world.FindObjectOfType<UI::MainMenu::MainMenuUIManager>(); }
    // Found hidden as well as shown.
    engine::SceneObject& Button() const {
        // The panel can hold several buttons of this type, so the case's name picks one:
        // NextMetaBut for rooms 1 and 2, KeepPlayingBut for the last room.
        for (auto* button : Overlay().MetaCompleteUI->GetComponentsInChildren<UI::MainMenu::Buttons::NextMetaBut>(true))
            if (button->GetObject().Name == GetParam().Button) return button->GetObject();
        throw std::runtime_error(std::string("the room-complete panel has no ") + GetParam().Button);
    }
    engine::UIRect& Panel() const {
        for (engine::Transform* child : Overlay().MetaCompleteUI->GetTransform().Children())
            if (child->GetObject().Name == "Panel") return *child->GetObject().GetComponent<engine::UIRect>();
        throw std::runtime_error("the room-complete panel has no Panel");
    }
    bool ButtonShown() const { return Button().IsActiveInHierarchy(); }
    float DimAlpha() const { return Overlay().MetaCompleteUI->GetComponent<engine::UIImage>()->Color.A; }
    // Rounded to the nearest step, because a quotient that lands just under a whole number would
    // lose a step if it were cut off.
    void Run(float seconds) { Steps(static_cast<int>(std::lround(seconds / Dt))); }
    // Press and release fall in separate frames, so one tap moves the world on by two steps; a
    // caller that keeps time must count them.
    void Tap(glm::vec2 at) {
        world.GetInput().PressPointer(at);
        world.Step(Dt);
        world.GetInput().ReleasePointer(at);
        world.Step(Dt);
    }
    void TapButton() { Tap(Button().GetComponent<engine::UIRect>()->ScreenPosition()); }

    int roomScreenLoads = 0;

private:
    engine::Channel<>::Key _key{};
};

TEST_P(RoomCompletePanel, StaysOutOfSightAndUnpressableThroughTheClosingMoveThenComesInAndLeadsOn) {
    const PanelCase& c = GetParam();
    Slot(4).UpgradeItem(0);
    // The panel object is active from the purchase on; what stays hidden is its button and its
    // dim.
    ASSERT_TRUE(Overlay().MetaCompleteUI->IsActiveInHierarchy());
    float since = 0.0f;  // the purchase
    // Takes a time counted from the purchase and runs only the part not yet spent, so the times
    // must be given in rising order.
    auto runTo = [&](float at) {
        Run(at - since);
        since = at;
    };
    const float middleOfTheMove = c.MoveSeconds / 2;
    // For a move of 4 s these are the first frame, 2 s and 3.9 s.
    for (float at : {Dt, middleOfTheMove, c.MoveSeconds - 0.1f}) {
        runTo(at);
        EXPECT_FALSE(ButtonShown()) << "at " << at << " s";
        EXPECT_EQ(DimAlpha(), 0.0f) << "at " << at << " s";
        TapButton();
        since += 2 * Dt;
        // Turned after the middle check, so the last check of the move and the centring below run
        // on the new size: for 1280 by 720 the panel's middle must be near (640, 360).
        if (c.ResizedMidMove && at == middleOfTheMove) world.GetScreen() = *c.ResizedMidMove;
    }
    EXPECT_EQ(roomScreenLoads, 0) << "a press during the closing move led on";

    // The extra 0.4 s leaves the panel time to fade in to its full dim of 0.6.
    runTo(c.MoveSeconds + 0.4f);
    ASSERT_TRUE(ButtonShown());
    EXPECT_NEAR(DimAlpha(), 0.6f, 1e-3f);
    const engine::Screen& screen = world.GetScreen();
    const glm::vec2 middle = Panel().ScreenPosition();
    EXPECT_NEAR(middle.x, screen.Width / 2.0f, 1.0f);
    EXPECT_NEAR(middle.y, screen.Height / 2.0f, 1.0f);
    TapButton();
    world.Step(Dt);
    EXPECT_EQ(roomScreenLoads, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomCompletePanel,
    ::testing::Values(PanelCase{"first room", 1, 4.0f, "NextMetaBut", std::nullopt},
                      PanelCase{"a longer move", 2, 6.0f, "NextMetaBut", std::nullopt},
                      PanelCase{"last room", 3, 3.0f, "KeepPlayingBut", std::nullopt},
                      PanelCase{"window turned landscape mid-move", 1, 4.0f, "NextMetaBut", engine::Screen{1280, 720}}),
    ByCaseName{});

}  // namespace
}  // namespace meta_test
