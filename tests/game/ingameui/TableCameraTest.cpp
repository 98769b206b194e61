/*
 * Starts a level in windows of different shapes and checks that the camera's orthographic size
 * follows the shape while its depth stays the same; the screen is set before the start.
 */
#include "engine/render/Camera.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

struct WindowShape {
    int Width;
    int Height;
    float OrthographicSize;
};

class TableCameraTest : public GameFixture, public ::testing::WithParamInterface<WindowShape> {};

// A phone-shaped window shows the table's full width, whatever the phone's height.
TEST_P(TableCameraTest, FramesTheTableForTheWindowShape) {
    const WindowShape& shape = GetParam();
    world.GetScreen() = {shape.Width, shape.Height};
    StartAndDeal(0, {{1, {0.0f, 6.0f}}});
    EXPECT_NEAR(engine::Camera::Main()->OrthographicSize, shape.OrthographicSize, 1e-4f);
    EXPECT_NEAR(engine::Camera::Main()->GetTransform().Position().z, -60.000004f, 1e-4f);
}

// The expected size is a fixed 2.164251 * 5, about 10.82, times height / width. 2532 / 1170 gives
// about 23.42 and 2340 / 1080 about 23.45, so the size grows with the height and the width in view
// stays constant.
INSTANTIATE_TEST_SUITE_P(Shapes, TableCameraTest,
                         ::testing::Values(WindowShape{1170, 2532, 2.164251f * 5.0f * 2532.0f / 1170.0f}, WindowShape{1080, 2340, 2.164251f * 5.0f * 2340.0f / 1080.0f}),
                         [](const auto& info) { return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height); });

}  // namespace
}  // namespace game_test
