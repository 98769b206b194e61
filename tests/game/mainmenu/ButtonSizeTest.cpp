#include "game/mainmenu/MainMenuFixture.h"
#include "tests/game/FingertipControls.h"

namespace main_menu_test {
namespace {

class RoomScreenButtonSizeTest : public MainMenuFixture, public ::testing::WithParamInterface<int> {};

// On a phone every control of either room screen (menus, panels, the buy buttons over the room)
// is a fingertip across.
TEST_P(RoomScreenButtonSizeTest, EveryControlIsAFingertipWideOnAPhone) {
    Start(GetParam());
    const game_test::ControlSizes sizes = game_test::MeasureControls(*world);
    EXPECT_GT(sizes.Controls, 3);
    EXPECT_EQ(sizes.TooSmall, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Groups, RoomScreenButtonSizeTest, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? std::string("WithRooms") : std::string("WithoutRooms"); });

}  // namespace
}  // namespace main_menu_test
