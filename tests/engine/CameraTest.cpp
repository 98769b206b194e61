/*
 * Places cameras in a World and checks how they map between world points, screen pixels and clip
 * space, in orthographic and perspective projection. A screen point holds pixels from the bottom
 * left in x and y, and the distance along the view in z, which ScreenToWorldPoint needs for the
 * way back. The pixel size comes from the world's screen, or from a target picture when the camera
 * has one. Tests that loop over both projections destroy their camera at the end of a pass, so the
 * next one starts without it.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"

namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
    EXPECT_NEAR(actual.z, expected.z, eps);
}

// The world owns the camera, so the reference ends with its object. The default tag makes it a
// candidate for Camera::Main.
engine::Camera& MakeCamera(engine::World& world, glm::vec3 position, bool orthographic, const char* tag = "MainCamera") {
    auto& object = world.CreateObject("Camera");
    object.Tag = tag;
    object.GetTransform().SetPosition(position);
    auto& camera = object.AddComponent<engine::Camera>();
    camera.Orthographic = orthographic;
    return camera;
}

struct RoundTripCase {
    // Becomes part of the test's name, so it must be unique among the cases and made of letters
    // and digits.
    const char* Name;
    bool Orthographic;
    int Width, Height;
    glm::vec3 Euler;  // camera pose
};

class CameraRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(CameraRoundTrip, WorldToScreenAndBackGivesThePointAgain) {
    const auto& c = GetParam();
    engine::World world;
    world.GetScreen() = {c.Width, c.Height};
    auto& camera = MakeCamera(world, {1.5f, -2.0f, -60.0f}, c.Orthographic);
    camera.GetTransform().SetEulerAngles(c.Euler);
    camera.OrthographicSize = 8.0f;
    camera.FieldOfView = 50.0f;
    // Given in the camera's own space, so z is the expected depth whatever the pose. All four lie
    // in front of the camera.
    for (glm::vec3 local : {glm::vec3(0, 0, 30), glm::vec3(3, -4, 12), glm::vec3(-7, 5, 59), glm::vec3(0.5f, 0.25f, 1)}) {
        // Hides the engine::World of the same name for the rest of the loop body.
        glm::vec3 world = camera.GetTransform().TransformPoint(local);
        glm::vec3 screen = camera.WorldToScreenPoint(world);
        // Depth is not the straight distance: the point (3, -4, 12) is 13 away but has depth 12.
        EXPECT_NEAR(screen.z, local.z, 1e-3f) << "depth is the distance along the view";
        ExpectNear(camera.ScreenToWorldPoint(screen), world);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Projections, CameraRoundTrip,
    ::testing::Values(RoundTripCase{"OrthoTall", true, 540, 1170, {0, 0, 0}},
                      RoundTripCase{"OrthoWide", true, 1170, 540, {10, 20, 5}},
                      RoundTripCase{"PerspectiveTall", false, 540, 1170, {0, 0, 0}},
                      RoundTripCase{"PerspectiveWide", false, 1170, 540, {-15, 35, 10}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Camera, TableCameraShowsTheFixedHalfWidthOnATallScreen) {
    engine::World world;
    world.GetScreen() = {540, 1170};
    auto& camera = MakeCamera(world, {0, 0, -60.000004f}, true);
    // Half the height is half the width over the aspect: 10.8213 / (540 / 1170) is about 23.446. A
    // narrower screen would need a larger size to show the same width.
    camera.OrthographicSize = 2.164251f * 5.0f / (540.0f / 1170.0f);
    EXPECT_NEAR(camera.OrthographicSize, 23.44, 0.01);

    // The left and right edges at half height. Depth 60 undoes the camera's z and lands on the
    // table's plane.
    EXPECT_NEAR(camera.ScreenToWorldPoint({0, 585, 60}).x, -10.8213f, 1e-3f);
    EXPECT_NEAR(camera.ScreenToWorldPoint({540, 585, 60}).x, 10.8213f, 1e-3f);
    EXPECT_NEAR(camera.ScreenToWorldPoint({270, 1170, 60}).y, camera.OrthographicSize, 1e-3f);
    // The table's centre sits in the middle of the screen, 60 units in front of the camera.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {270, 585, 60.000004f});
    // The full height is twice the size, about 46.89 units over 1170 pixels, or 0.04 a pixel.
    EXPECT_NEAR(camera.WorldUnitsPerPixel(), 2 * camera.OrthographicSize / 1170.0f, 1e-6f);
}

TEST(Camera, WorldAxesMapToScreenAxesInTheLeftHandedWorld) {
    engine::World world;
    for (bool orthographic : {true, false}) {
        auto& camera = MakeCamera(world, {0, 0, -60}, orthographic);
        glm::vec3 centre = camera.WorldToScreenPoint({0, 0, 0});
        EXPECT_GT(camera.WorldToScreenPoint({1, 0, 0}).x, centre.x) << "x runs right";
        EXPECT_GT(camera.WorldToScreenPoint({0, 1, 0}).y, centre.y) << "y runs up";
        EXPECT_LT(camera.WorldToScreenPoint({0, 0, -1}).z, centre.z) << "smaller z is nearer";
        world.Destroy(camera.GetObject());
    }
}

TEST(Camera, ProjectionMapsNearAndFarToTheEndsOfClipDepth) {
    engine::World world;
    for (bool orthographic : {true, false}) {
        auto& camera = MakeCamera(world, {0, 0, 0}, orthographic);
        camera.NearClip = 0.5f;
        camera.FarClip = 200.0f;
        auto ndcDepth = [&](float z) {
            // The division by w matters for perspective, where w varies with depth; an
            // orthographic projection leaves it at 1.
            glm::vec4 clip = camera.ViewProjection() * glm::vec4(0, 0, z, 1);
            return clip.z / clip.w;
        };
        EXPECT_NEAR(ndcDepth(0.5f), -1.0f, 1e-4f);
        EXPECT_NEAR(ndcDepth(200.0f), 1.0f, 1e-4f);
        // The test sets no screen size, so it counts on a new world's screen being 540 by 1170.
        // The top right corner must then land on 1, 1 in clip space.
        glm::vec3 corner = camera.ScreenToWorldPoint({540, 1170, 10});
        glm::vec4 clip = camera.ViewProjection() * glm::vec4(corner, 1);
        EXPECT_NEAR(clip.x / clip.w, 1.0f, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w, 1.0f, 1e-4f);
        world.Destroy(camera.GetObject());
    }
}

TEST(Camera, PerspectivePixelSizeGrowsWithDistance) {
    engine::World world;
    world.GetScreen() = {600, 1000};
    auto& camera = MakeCamera(world, {0, 0, 0}, false);
    camera.FieldOfView = 90.0f;
    // At distance d a 90 degree view is 2d high.
    EXPECT_NEAR(camera.WorldUnitsPerPixel(10.0f), 20.0f / 1000.0f, 1e-5f);
    EXPECT_NEAR(camera.WorldUnitsPerPixel(20.0f), 40.0f / 1000.0f, 1e-5f);
    // Half of the 90 degrees is 45, so the top edge is as high as it is far: y is 10 at distance
    // 10.
    ExpectNear(camera.ScreenToWorldPoint({300, 1000, 10}), {0, 10, 10});
}

TEST(Camera, RaysStartOnTheNearPlaneAndRunThroughThePointer) {
    engine::World world;
    auto& ortho = MakeCamera(world, {0, 0, -60}, true);
    // A roll about the view axis turns the picture but not the forward direction, so the origin
    // check fails if the roll is ignored.
    ortho.GetTransform().SetEulerAngles({0, 0, 30});
    engine::Ray ray = ortho.ScreenPointToRay({100, 200});
    ExpectNear(ray.Direction, ortho.GetTransform().Forward());
    ExpectNear(ray.Origin, ortho.ScreenToWorldPoint({100, 200, ortho.NearClip}));

    auto& perspective = MakeCamera(world, {2, 3, -10}, false);
    perspective.GetTransform().SetEulerAngles({20, -30, 0});
    ray = perspective.ScreenPointToRay({400, 900});
    // A second point under the same pointer, farther out. The line from the ray's origin to it
    // must have the ray's direction, which ties the ray to ScreenToWorldPoint.
    glm::vec3 far = perspective.ScreenToWorldPoint({400, 900, 50});
    EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
    ExpectNear(glm::normalize(far - ray.Origin), ray.Direction, 1e-4f);
}

TEST(Camera, APictureTargetSetsThePixelSize) {
    engine::World world;
    auto& camera = MakeCamera(world, {0, 0, -60}, true);
    camera.TargetTexture = std::make_shared<engine::RenderTarget>(200, 100);
    EXPECT_EQ(camera.PixelWidth(), 200);
    EXPECT_EQ(camera.PixelHeight(), 100);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    // The middle of the 200 by 100 picture, not of the world's screen.
    ExpectNear(camera.WorldToScreenPoint({0, 0, 0}), {100, 50, 60});
    // The right edge lies at half the height times the aspect of 2.
    EXPECT_NEAR(camera.ScreenToWorldPoint({200, 50, 60}).x, 2 * camera.OrthographicSize, 1e-4f);
}

TEST(Camera, MainIsTheFirstActiveEnabledCameraTaggedMainCamera) {
    engine::World world;
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    // This camera and the next two fail one condition each: the tag, the enabled flag and the
    // active object. Main therefore still finds none.
    MakeCamera(world, {0, 0, 0}, true, "Untagged");
    auto& off = MakeCamera(world, {0, 0, 0}, true);
    off.SetEnabled(false);
    auto& hidden = MakeCamera(world, {0, 0, 0}, true);
    hidden.GetObject().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    auto& main = MakeCamera(world, {0, 0, 0}, true);
    EXPECT_EQ(engine::Camera::Main(), &main);
    // It was made before the camera found above, so it takes over once enabled: the order of
    // creation decides, not that of enabling.
    off.SetEnabled(true);
    EXPECT_EQ(engine::Camera::Main(), &off);
}

}  // namespace
