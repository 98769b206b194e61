#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "tests/CaseName.h"

namespace {

using engine::Color;
using engine::Mesh;
using engine::MeshBuilder;

// Volume enclosed by the faces (divergence theorem): positive only when every face points out.
float Volume(const Mesh& mesh) {
    float volume = 0.0f;
    for (const auto& f : mesh.Faces()) volume += glm::dot(f.Corners[0], glm::cross(f.Corners[1], f.Corners[2])) / 6.0f;
    return volume;
}

// Sum of the faces' area vectors: zero for a closed surface.
glm::vec3 Openness(const Mesh& mesh) {
    glm::vec3 sum(0.0f);
    for (const auto& f : mesh.Faces()) sum += glm::cross(f.Corners[1] - f.Corners[0], f.Corners[2] - f.Corners[0]) * 0.5f;
    return sum;
}

void Aim(engine::Camera& camera, glm::vec3 from, glm::vec3 at) {
    camera.GetTransform().SetPosition(from);
    camera.GetTransform().SetRotation(glm::quatLookAtLH(glm::normalize(at - from), glm::vec3(0, 1, 0)));
}

const Color Oak{0.6f, 0.4f, 0.2f, 1.0f};

struct PrimitiveCase {
    std::string Name;
    std::function<Mesh()> Make;
    float ExpectedVolume;
    float Tolerance;
};

class MeshPrimitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(MeshPrimitive, IsClosedWithEveryFaceTurnedOutwards) {
    const Mesh mesh = GetParam().Make();
    ASSERT_FALSE(mesh.Empty());
    EXPECT_NEAR(Volume(mesh), GetParam().ExpectedVolume, GetParam().Tolerance);
    EXPECT_LT(glm::length(Openness(mesh)), 1e-3f);
    for (const auto& f : mesh.Faces()) {
        glm::vec3 cross = glm::cross(f.Corners[1] - f.Corners[0], f.Corners[2] - f.Corners[0]);
        EXPECT_GT(glm::dot(glm::normalize(cross), f.Normal), 0.999f);
    }
}

// An L standing on its foot: a 3 x 1 foot and a 1 x 2 upright, 2 deep; concave at one corner.
const std::vector<glm::vec2> LOutline{{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}};

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshPrimitive,
    ::testing::Values(
        PrimitiveCase{"Box", [] { return MeshBuilder::Box({1, 2, 3}, Oak); }, 6.0f, 1e-4f},
        // Each edge loses a prism of b^2/2 along its length between the corners; each corner
        // cube of b^3 keeps a sixth of itself.
        PrimitiveCase{"BevelledBox", [] { return MeshBuilder::BevelledBox({1, 2, 3}, 0.2f, Oak); },
                      6.0f - 4 * (0.6f + 1.6f + 2.6f) * 0.02f - 8 * 0.008f * 5 / 6, 1e-3f},
        // Clamped to 0.95 of half the side: b = 0.475.
        PrimitiveCase{"BevelTooDeepIsClamped", [] { return MeshBuilder::BevelledBox({1, 1, 1}, 5.0f, Oak); },
                      1.0f - 12 * 0.05f * 0.475f * 0.475f / 2 - 8 * 0.475f * 0.475f * 0.475f * 5 / 6, 1e-3f},
        // A prism of n sides: n/2 r^2 sin(2 pi / n) h.
        PrimitiveCase{"Cylinder", [] { return MeshBuilder::Cylinder(1, 1, 2, 8, Oak); }, 4.0f * std::sin(glm::pi<float>() / 4) * 2, 1e-3f},
        PrimitiveCase{"Cone", [] { return MeshBuilder::Cone(1, 3, 8, Oak); }, 4.0f * std::sin(glm::pi<float>() / 4), 1e-3f},
        PrimitiveCase{"Sphere", [] { return MeshBuilder::Sphere(1, 16, 12, Oak); }, 4.0f, 0.25f},
        PrimitiveCase{"ConcaveProfile", [] { return MeshBuilder::ExtrudedProfile(LOutline, 2, Oak); }, 10.0f, 1e-4f},
        PrimitiveCase{"ClockwiseProfile",
                      [] { return MeshBuilder::ExtrudedProfile({LOutline.rbegin(), LOutline.rend()}, 2, Oak); }, 10.0f, 1e-4f},
        PrimitiveCase{"MirroredPlacement",
                      [] {
                          Mesh placed;
                          placed.Append(MeshBuilder::ExtrudedProfile(LOutline, 2, Oak),
                                        glm::scale(glm::translate(glm::mat4(1), {5, 0, 0}), {-1, 1, 2}));
                          return placed;
                      },
                      20.0f, 1e-3f}),
    [](const auto& info) { return info.param.Name; });

TEST(MeshPrimitive, AProfileOfFewerThanThreePointsMakesNothing) {
    EXPECT_TRUE(MeshBuilder::ExtrudedProfile({{0, 0}, {1, 0}}, 1, Oak).Empty());
}

// A room camera: perspective, at the origin, looking along +z.
struct RoomView {
    engine::World World;
    engine::Camera* Camera;
    engine::DrawList List;

    RoomView() {
        World.GetScreen() = {400, 400};
        Camera = &World.CreateObject("Camera").AddComponent<engine::Camera>();
        Camera->Orthographic = false;
        Camera->FieldOfView = 60.0f;
    }
    engine::MeshRenderer& Solid(Mesh mesh, glm::vec3 position) {
        auto& o = World.CreateObject("Solid");
        o.GetTransform().SetPosition(position);
        auto& r = o.AddComponent<engine::MeshRenderer>();
        r.Shape = std::make_shared<Mesh>(std::move(mesh));
        return r;
    }
    const engine::DrawList& Draw(const engine::DrawList::Lighting& lighting = {}) {
        List.Begin(Camera->ViewProjection(), 400, 400);
        List.SetLighting(lighting);
        for (auto* r : World.FindObjectsOfType<engine::Renderable>()) r->Collect(List);
        List.SortFarToNear();
        return List;
    }
    engine::Color32 ColourOf(size_t item) const { return List.Vertices()[List.Items()[item].FirstVertex].Tint; }
};

TEST(MeshRendering, OnlyTheFacesTurnedToTheEyeAreDrawn) {
    RoomView view;
    view.Solid(MeshBuilder::Box({1, 1, 1}, Oak), {0, 0, 5});
    EXPECT_EQ(view.Draw().Items().size(), 2u);  // the front square, seen straight on
    Aim(*view.Camera, {3, 3, 0}, {0, 0, 5});
    EXPECT_EQ(view.Draw().Items().size(), 6u);  // front, top and side from above right
}

TEST(MeshRendering, AFaceReachingBehindTheEyeIsCutAtTheNearPlaneAndOneWhollyBehindIsDropped) {
    RoomView view;
    // A floor under the eye running from behind it to far in front.
    view.Solid(MeshBuilder::Box({4, 0.1f, 20}, Oak), {0, -1, 5});
    view.Solid(MeshBuilder::Box({1, 1, 1}, Oak), {0, 0, -5});  // behind
    const auto& list = view.Draw();
    ASSERT_FALSE(list.Items().empty());
    for (const auto& v : list.Vertices()) {
        EXPECT_LT(std::abs(v.X), 1e5f);
        EXPECT_LT(std::abs(v.Y), 1e5f);
        EXPECT_GT(v.Y, 200.0f);  // below the horizon: nothing folded over from behind the eye
    }
}

TEST(MeshRendering, FacesTurnedToTheLightAreBrighterThanFacesTurnedAway) {
    RoomView view;
    Aim(*view.Camera, {0, 3, 0}, {0, 0, 5});
    view.Solid(MeshBuilder::Box({1, 1, 1}, Color::White()), {0, 0, 5});
    engine::DrawList::Lighting sun;
    sun.Direction = glm::normalize(glm::vec3(0, -1, 0.2f));  // from above, a little from the eye's side
    sun.Colour = {0.6f, 0.5f, 0.4f, 1};
    sun.Ambient = {0.3f, 0.3f, 0.3f, 1};
    const auto& list = view.Draw(sun);
    ASSERT_EQ(list.Items().size(), 4u);  // top and front
    // The front lies nearer: drawn last. The top sees the sun almost square on.
    engine::Color32 top = view.ColourOf(0), front = view.ColourOf(3);
    EXPECT_GT(top.R, front.R);
    EXPECT_NEAR(top.R, 255 * (0.3f + 0.6f * 0.98f), 3);
    EXPECT_NEAR(front.R, 255 * (0.3f + 0.6f * 0.196f), 3);  // the sun shines a little towards +z, onto the front
    EXPECT_GT(top.R, top.B);             // a warm light
}

TEST(MeshRendering, WithoutALightAndForUnlitMeshesFacesShowTheirColourTimesTheTint) {
    RoomView view;
    auto& glass = view.Solid(MeshBuilder::Box({1, 1, 1}, {0.5f, 1.0f, 1.0f, 1.0f}), {0, 0, 5});
    glass.GetMaterial().Tint = {1, 1, 0.5f, 0.5f};
    view.Draw();
    engine::Color32 plain = view.ColourOf(0);
    EXPECT_EQ(plain.R, 128);
    EXPECT_EQ(plain.B, 128);
    EXPECT_EQ(plain.A, 128);
    glass.Lit = false;
    engine::DrawList::Lighting dark;
    dark.Ambient = Color::Black();
    view.Draw(dark);
    EXPECT_EQ(view.ColourOf(0).G, 255);
}

TEST(MeshRendering, LowerLayersAreDrawnFirstWhateverTheirDepth) {
    RoomView view;
    auto& wall = view.Solid(MeshBuilder::Box({10, 10, 0.1f}, Color::Black()), {0, 0, 3});
    wall.Layer = -1;
    view.Solid(MeshBuilder::Box({1, 1, 1}, Color::White()), {0, 0, 8});  // behind the wall's plane
    const auto& items = view.Draw().Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Layer, -1);
    EXPECT_EQ(items[1].Layer, -1);
    EXPECT_EQ(view.ColourOf(3).R, 255);
}

struct StackSideCase {
    std::string Name;
    glm::vec3 Base;  // the surface's middle, seen from the eye at the origin looking along +z
    bool Above;
};

class StackSide : public ::testing::TestWithParam<StackSideCase> {};

// Half a rug can lie behind the eye: the side it is seen from holds all the same.
TEST_P(StackSide, IsTheSideOfTheSurfaceTheEyeIsOn) {
    RoomView view;
    const engine::MeshStack floor{GetParam().Base, {0, 1, 0}, {}, {}};
    EXPECT_EQ(floor.SeenFromAbove(view.Camera->ViewProjection()), GetParam().Above);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, StackSide,
                         ::testing::Values(StackSideCase{"a floor ahead", {0, -1, 5}, true},
                                           StackSideCase{"a floor behind", {0, -1, -5}, true},
                                           StackSideCase{"a ceiling ahead", {0, 1, 5}, false},
                                           StackSideCase{"a ceiling behind", {0, 1, -5}, false},
                                           StackSideCase{"a floor in the eye's own plane", {3, -1, 0}, true}),
                         ByCaseName{});

TEST(MeshRendering, TheRendererTakesTheFirstEnabledLightOfTheWorld) {
    engine::World world;
    auto& off = world.CreateObject("Off").AddComponent<engine::Light>();
    off.SetEnabled(false);
    auto& sun = world.CreateObject("Sun").AddComponent<engine::Light>();
    sun.GetTransform().SetEulerAngles({90, 0, 0});
    sun.Colour = {0.5f, 0.4f, 0.3f, 1};
    // Shining along +z turned 90 degrees about x: straight down.
    auto lighting = engine::Renderer::LightingOf(world);
    EXPECT_NEAR(lighting.Direction.y, -1.0f, 1e-5f);
    EXPECT_EQ(lighting.Colour, sun.Colour);
}

TEST(MeshRendering, ALightSwitchedBackOnLeadsAgainAndOneOnAHiddenObjectIsPassedOver) {
    engine::World world;
    auto& hidden = world.CreateObject("Hidden").AddComponent<engine::Light>();
    hidden.Colour = {0.1f, 0.1f, 0.1f, 1};
    hidden.GetObject().SetActive(false);
    auto& first = world.CreateObject("First").AddComponent<engine::Light>();
    first.Colour = {0.9f, 0.2f, 0.2f, 1};
    auto& second = world.CreateObject("Second").AddComponent<engine::Light>();
    second.Colour = {0.2f, 0.9f, 0.2f, 1};
    first.SetEnabled(false);
    EXPECT_EQ(engine::Renderer::LightingOf(world).Colour, second.Colour);
    // Back on, the older light comes first again, as it was made before the other.
    first.SetEnabled(true);
    EXPECT_EQ(engine::Renderer::LightingOf(world).Colour, first.Colour);
    world.Destroy(first.GetObject());
    world.Step(0.0f);
    EXPECT_EQ(engine::Renderer::LightingOf(world).Colour, second.Colour);
}

}  // namespace
