#include "tests/game/FingertipControls.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using ButtonSizeTest = GameFixture;

// On a phone every control of the level (top bar, panels, end screens) is a fingertip across.
TEST_F(ButtonSizeTest, EveryControlOfTheLevelIsAFingertipWideOnAPhone) {
    StartAndDeal(2, TableOf({1, 2}));
    const ControlSizes sizes = MeasureControls(world);
    EXPECT_GT(sizes.Controls, 5);
    EXPECT_EQ(sizes.TooSmall, std::vector<std::string>{});
}

}  // namespace
}  // namespace game_test
