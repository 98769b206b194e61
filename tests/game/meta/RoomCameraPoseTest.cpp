#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"
#include "game/meta/RoomCameraView.h"
#include "tests/CaseName.h"
#include "tests/game/meta/RoomScreenFixture.h"

namespace meta_test {
namespace {

using nlohmann::json;

struct ScreenCase {
    std::string Name;
    int Width, Height;
};

// Half the room's width that a camera of this screen sees at one unit ahead.
float HalfWidthAhead(int width, int height) {
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    return std::tan(glm::radians(Core::MainMenu::RoomCameraView::VerticalFieldOfView(width, height)) / 2.0f) * aspect;
}

class RoomCameras : public RoomScreenFixture {
protected:
    engine::Camera& Camera(const char* name) { return *world.FindObject(name)->GetComponent<engine::Camera>(); }
};

class RoomCameraPose : public RoomCameras, public ::testing::WithParamInterface<ScreenCase> {};

// The two poses are set for a phone and a landscape window to show the same width of room at its
// furniture; every screen between stands back as far as its own view asks and shows that width
// too, so a broad upright window (a tablet) does not cut the pieces along the walls.
TEST_P(RoomCameraPose, EveryScreenShowsTheWidthOfRoomBothPosesShow) {
    constexpr float furniture = 3.0f, halfWidth = 4.2f;
    const float uprightZ = furniture - halfWidth / HalfWidthAhead(540, 1170);
    const float wideZ = furniture - halfWidth / HalfWidthAhead(1920, 1080);
    json room = SmallRoom(1);
    room["Camera"] = {{"Position", {0, 2.8, uprightZ}}, {"Rotation", {0, 0, 0}}};
    room["WideCamera"] = {{"Position", {0, 3.6, wideZ}}, {"Rotation", {0, 0, 0}}};
    WriteRoom(1, room.dump());
    world.GetScreen() = {GetParam().Width, GetParam().Height};
    OpenRoomScreen();
    const float z = Camera("MainMenuCamera").GetTransform().Position().z;
    EXPECT_NEAR((furniture - z) * HalfWidthAhead(GetParam().Width, GetParam().Height), halfWidth, 1e-2f) << "the camera stands at z " << z;
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomCameraPose,
                         ::testing::Values(ScreenCase{"phone", 540, 1170}, ScreenCase{"tablet", 1280, 1400},
                                           ScreenCase{"near square", 900, 1000}, ScreenCase{"landscape", 1920, 1080}),
                         ByCaseName{});

struct ClosingCase {
    std::string Name;
    int Width, Height;
    glm::vec3 Middle;  // where the camera is at the key without an upright pose
    glm::vec3 Last;
};

class RoomClosingMove : public RoomCameras, public ::testing::WithParamInterface<ClosingCase> {};

// The closing move runs through the keys' upright poses on a phone and their wide ones in a
// landscape window; a key that names no upright pose keeps the camera's own offset off the wide
// pose, here (0,3,-3) against (0,2,-6).
TEST_P(RoomClosingMove, TakesTheKeysPoseForTheScreensShape) {
    json room = SmallRoom(1);
    room["WideCamera"] = {{"Position", {0, 2, -6}}, {"Rotation", {10, 0, 0}}};
    room["EndCamera"] = json::array({{{"Time", 0}, {"Position", {0, 2, -6}}},
                                     {{"Time", 2}, {"Position", {2, 3, -5}}, {"Rotation", {10, 20, 0}}},
                                     {{"Time", 4},
                                      {"Position", {1, 3, -4}},
                                      {"Upright", {{"Position", {0.5, 2.5, -2}}, {"Rotation", {30, 0, 0}}}}}});
    WriteRoom(1, room.dump());
    WriteSave(SaveWith(1, 1, json::array({Record(1, 2, 15), Record(2, 1, 21), Record(3, 1, 33), Record(4, 0, 0)})));
    world.GetScreen() = {GetParam().Width, GetParam().Height};
    OpenRoomScreen();
    Slot(4).UpgradeItem(0);
    engine::Transform& end = Camera("EndGameCamera").GetTransform();
    Steps(120);
    constexpr float aFramesMove = 0.05f;
    EXPECT_NEAR(glm::distance(end.Position(), GetParam().Middle), 0.0f, aFramesMove) << "the key without an upright pose";
    Steps(150);
    EXPECT_NEAR(glm::distance(end.Position(), GetParam().Last), 0.0f, 1e-2f) << "the last key";
}

INSTANTIATE_TEST_SUITE_P(Screens, RoomClosingMove,
                         ::testing::Values(ClosingCase{"phone", 540, 1170, {2, 4, -2}, {0.5f, 2.5f, -2}},
                                           ClosingCase{"landscape", 1920, 1080, {2, 3, -5}, {1, 3, -4}}),
                         ByCaseName{});

}  // namespace
}  // namespace meta_test
