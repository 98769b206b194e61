#include "engine/render/Camera.h"
#include "game/ui/ingame/InGameCameraManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using UI::InGame::InGameCameraManager;

struct ScreenCase {
    int Width;
    int Height;
    float OrthographicSize;
};

class TableCameraTest : public GameFixture {
protected:
    engine::Camera& Camera() { return *engine::Camera::Main(); }
    int SizeNotices() { return static_cast<int>(notices.Count("CameraSizeSet")); }
    void CountSizeNotices() { Listen(Core::Events::CoreEvents::OnInGameCameraSizeSet, "CameraSizeSet"); }
};

class TableCameraScreenTest : public TableCameraTest, public ::testing::WithParamInterface<ScreenCase> {};

// Phone screens keep the table's width; wide windows keep the height the table and the slots need.
TEST_P(TableCameraScreenTest, TheCameraFitsTheScreen) {
    world.GetScreen() = {GetParam().Width, GetParam().Height};
    Start(0, {});
    Frame();
    EXPECT_NEAR(Camera().OrthographicSize, GetParam().OrthographicSize, 1e-3f);
    EXPECT_GE(Camera().OrthographicSize * Camera().Aspect(), 10.8f) << "the table's width is always seen";
}

INSTANTIATE_TEST_SUITE_P(Screens, TableCameraScreenTest,
                         ::testing::Values(ScreenCase{540, 1170, 10.821255f * 1170.0f / 540.0f},
                                           ScreenCase{500, 1000, 10.821255f * 2.0f},
                                           ScreenCase{1080, 1920, 10.821255f * 1920.0f / 1080.0f},
                                           ScreenCase{1000, 1000, InGameCameraManager::MinOrthographicSize},
                                           ScreenCase{1280, 720, InGameCameraManager::MinOrthographicSize}),
                         [](const auto& info) { return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height); });

TEST_F(TableCameraTest, TheCameraStandsAtTwiceTheHeldCardsDepthAndTheBackgroundStaysPut) {
    Start(0, {});
    Frame();
    EXPECT_FLOAT_EQ(Camera().GetTransform().Position().z, -60.000004f);
    EXPECT_FLOAT_EQ(Object("InGameBackGround").GetTransform().Position().z, 50.0f);
}

TEST_F(TableCameraTest, AResizedWindowIsFittedAgainAndAnnounced) {
    Start(0, {});
    Frame();
    CountSizeNotices();
    Frame();
    EXPECT_EQ(SizeNotices(), 0) << "an unchanged screen is left alone";
    const glm::vec3 discardOnScreen = Cards::DiscardSlot::MyScreenPos;

    world.GetScreen() = {1000, 1000};
    Frame();
    EXPECT_EQ(SizeNotices(), 1);
    EXPECT_NEAR(Camera().OrthographicSize, InGameCameraManager::MinOrthographicSize, 1e-4f);
    EXPECT_NE(Cards::DiscardSlot::MyScreenPos, discardOnScreen) << "the discard slot learns where it shows now";
}

}  // namespace
}  // namespace game_test
