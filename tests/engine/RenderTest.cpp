/*
 * Checks what the engine would draw by reading the draw list itself: where quads land on the
 * screen, in what order, and with which texture, tint and picture coordinates. Tests that need a
 * picture build a TableView, add objects to its world and call Draw, which collects the
 * renderables into the list. They compare the items and vertices with numbers worked out by hand
 * or by the camera. Each Draw replaces the list's contents, so a value to be compared across two
 * draws is copied out first. The particle tests also step the world, and the colour test needs no
 * world at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::DrawList;

// The table as the game frames it: an orthographic camera at z -60 looking along +z.
struct TableView {
    engine::World World;
    engine::Camera* Camera;
    DrawList List;

    TableView() {
        // The same 540 by 1170 is given to List.Begin in Draw. The two must agree, or the camera's
        // own mapping and the drawn corners could not be compared.
        World.GetScreen() = {540, 1170};
        auto& eye = World.CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -60});
        Camera = &eye.AddComponent<engine::Camera>();
        // Half the height seen, in world units: 10 units fill 1170 pixels, so one unit is 117
        // pixels both ways and the width shows about 4.6 units.
        Camera->OrthographicSize = 5.0f;
    }
    engine::QuadRenderer& Quad(glm::vec3 position, glm::vec3 euler = {0, 0, 0}) {
        auto& o = World.CreateObject("Quad");
        o.GetTransform().SetPosition(position);
        o.GetTransform().SetEulerAngles(euler);
        return o.AddComponent<engine::QuadRenderer>();
    }
    // Sorting has to wait until every renderable has been collected. The result is a reference to
    // the one shared list, so items read from an earlier call do not survive the next.
    const DrawList& Draw() {
        List.Begin(Camera->ViewProjection(), 540, 1170);
        for (auto* r : World.FindObjectsOfType<engine::Renderable>()) r->Collect(List);
        List.SortFarToNear();
        return List;
    }
    // Screen position of one corner from the last Draw, with y growing downwards. The item number
    // counts in drawing order, farthest first, not in the order of creation. For a flat quad,
    // corner 0 is bottom left, 1 bottom right and 3 top left.
    glm::vec2 Corner(size_t item, size_t corner) const {
        const auto& v = List.Vertices()[List.Items()[item].FirstVertex + corner];
        return {v.X, v.Y};
    }
};

engine::TexturePtr Plain(engine::Color32 c, int w = 8, int h = 8) {
    return std::make_shared<engine::Texture>(engine::Image(w, h, c));
}

// The quad is centred on its position, so it spans x 0 to 2 and y 0.5 to 3.5. Its bottom left
// corner is 0.5 * 117 = 58.5 pixels above the middle of the screen, at x 270 and y 585 - 58.5 =
// 526.5 in the list.
TEST(RenderProjection, QuadCornersLandOnTheScreenPixelsTheCameraMapsThemTo) {
    TableView view;
    auto& quad = view.Quad({1, 2, 0});
    quad.Width = 2;
    quad.Height = 3;
    view.Draw();
    ASSERT_EQ(view.List.Items().size(), 1u);
    // Bottom left corner (0, 0.5) of the world: the camera's own mapping, with y turned downwards.
    glm::vec3 expected = view.Camera->WorldToScreenPoint({0, 0.5f, 0});
    glm::vec2 corner = view.Corner(0, 0);
    EXPECT_NEAR(corner.x, expected.x, 1e-3f);
    EXPECT_NEAR(corner.y, 1170 - expected.y, 1e-3f);
    // Ten world units of height over 1170 pixels.
    float pixelsPerUnit = 1170.0f / 10.0f;
    EXPECT_NEAR(view.Corner(0, 1).x - corner.x, 2 * pixelsPerUnit, 1e-2f);
    EXPECT_NEAR(corner.y - view.Corner(0, 3).y, 3 * pixelsPerUnit, 1e-2f);
}

TEST(RenderProjection, QuadsAreDrawnFarToNearWhateverTheOrderTheyWereMadeIn) {
    TableView view;
    // These locals keep the textures alive and give each layer its own address, which is how the
    // items are recognised after sorting.
    auto a = Plain({1, 0, 0, 255}), b = Plain({2, 0, 0, 255}), c = Plain({3, 0, 0, 255});
    view.Quad({0, 0, -0.6f}).GetMaterial().MainTexture = b;  // layer 2
    view.Quad({0, 0, -0.9f}).GetMaterial().MainTexture = c;  // layer 3, nearest
    view.Quad({0, 0, -0.3f}).GetMaterial().MainTexture = a;  // layer 1, farthest
    view.Quad({0, 0, -30.000002f}).GetMaterial().MainTexture = c;  // a held card
    const auto& items = view.Draw().Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].Source, a.get());
    EXPECT_EQ(items[1].Source, b.get());
    EXPECT_EQ(items[2].Source, c.get());
    // Depth grows with distance from the camera at z -60: the layer at -0.3 is 59.7 away, the held
    // card about 30. The card shares its texture with layer 3, so depth is what proves it comes
    // last. The strict comparison also rules out ties.
    for (size_t i = 1; i < items.size(); ++i) EXPECT_GT(items[i - 1].Depth, items[i].Depth);
}

TEST(RenderProjection, QuadsBehindTheCameraAreLeftOut) {
    TableView view;
    // One unit behind the eye at z -60, which looks towards greater z.
    view.Quad({0, 0, -61});
    EXPECT_TRUE(view.Draw().Items().empty());
}

// A picture stretched evenly between screen corners is exact only at the vertices, so a surface
// whose depth varies needs many of them. The 81 vertices are 9 rows of 9, that is 8 cells a side,
// and the middle one is row 4, column 4: 4 * 9 + 4 = 40.
TEST(RenderProjection, ASurfaceSeenInPerspectiveIsCutSoItsPictureDoesNotBend) {
    TableView view;
    view.Camera->Orthographic = false;
    view.Camera->FieldOfView = 60.0f;
    auto& floor = view.Quad({0, -5, 10}, {70, 0, 0});  // tipped back, like a floor running away
    floor.Width = floor.Height = 10;
    view.Draw();
    ASSERT_EQ(view.List.Items().size(), 1u);
    const auto& item = view.List.Items()[0];
    ASSERT_EQ(item.Columns, engine::DrawList::PerspectiveCells);
    ASSERT_EQ(view.List.Vertices().size(), 81u);
    // The grid's middle vertex is where the camera sees the middle of the floor.
    const auto& middle = view.List.Vertices()[40];
    glm::vec3 seen = view.Camera->WorldToScreenPoint(floor.GetTransform().Position());
    EXPECT_NEAR(middle.X, seen.x, 1e-2f);
    EXPECT_NEAR(middle.Y, 1170 - seen.y, 1e-2f);
    EXPECT_NEAR(middle.U, 0.5f, 1e-5f);

    // The floor is still tipped by 70 degrees. Without perspective, equal steps on the surface
    // stay equal steps on the screen, so one cell is exact.
    view.Camera->Orthographic = true;
    view.Draw();
    EXPECT_EQ(view.List.Items()[0].Columns, 1) << "a flat view needs no cuts";
}

struct SideCase {
    const char* Name;
    glm::vec3 Euler;
    bool Drawn;
    bool Front;
    float WidthShare;  // of the unturned width on screen
};

class RenderTwoSided : public ::testing::TestWithParam<SideCase> {};

// Runs once for each turn. The quad is one unit wide, hence 117 pixels when it faces the camera,
// and a different texture on each side tells which one was chosen.
TEST_P(RenderTwoSided, TheSideShownFollowsTheTurnOfTheQuad) {
    const auto& c = GetParam();
    TableView view;
    auto front = Plain({255, 0, 0, 255}), back = Plain({0, 0, 255, 255});
    auto& quad = view.Quad({0, 0, 0}, c.Euler);
    quad.GetMaterial().MainTexture = front;
    quad.BackTexture = back;
    const auto& items = view.Draw().Items();
    ASSERT_EQ(items.size(), c.Drawn ? 1u : 0u);
    // With nothing drawn there is no item 0, and the checks below would read past the end of the
    // list.
    if (!c.Drawn) return;
    EXPECT_EQ(items[0].Source, c.Front ? front.get() : back.get());
    // Past a quarter turn corner 0 lies to the right of corner 1, so the difference turns negative
    // and its size is what counts.
    float width = std::abs(view.Corner(0, 1).x - view.Corner(0, 0).x);
    EXPECT_NEAR(width, 117.0f * c.WidthShare, 0.05f);
    // The back is mirrored so its picture reads the right way round from behind.
    const auto& v = view.List.Vertices();
    // Whichever of the two bottom corners ends up on the left of the screen must carry U 0, for a
    // front and a back alike.
    float leftU = view.Corner(0, 0).x < view.Corner(0, 1).x ? v[0].U : v[1].U;
    EXPECT_EQ(leftU, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Turns, RenderTwoSided,
                         ::testing::Values(SideCase{"Flat", {0, 0, 0}, true, true, 1.0f},
                                           SideCase{"TurningOver", {0, 60, 0}, true, true, 0.5f},
                                           SideCase{"EdgeOn", {0, 90, 0}, false, false, 0.0f},
                                           SideCase{"AlmostOver", {0, 120, 0}, true, false, 0.5f},
                                           SideCase{"FaceDown", {0, 180, 0}, true, false, 1.0f},
                                           SideCase{"FaceDownTurnedInPlane", {0, 180, 30}, true, false, 0.866025f}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The half turn shows the back, and BackTexture was never set. The red front must not show
// through: the item has no texture, and the vertices carry the green tint as bytes, 1 becoming
// 255.
TEST(RenderTwoSided, ASideWithoutTextureIsThePlainTint) {
    TableView view;
    auto& quad = view.Quad({0, 0, 0}, {0, 180, 0});
    quad.GetMaterial().MainTexture = Plain({255, 0, 0, 255});
    quad.GetMaterial().Tint = {0, 1, 0, 1};
    const auto& items = view.Draw().Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Source, nullptr);
    EXPECT_EQ(view.List.Vertices()[0].Tint.G, 255);
}

TEST(RenderDissolve, TheFaceBurnsAwayAsTheAmountFalls) {
    TableView view;
    auto face = Plain({200, 200, 200, 255}, 64, 64);
    auto& quad = view.Quad({0, 0, 0});
    quad.GetMaterial().MainTexture = face;
    EXPECT_EQ(view.Draw().Items()[0].Source, face.get()) << "unset means whole";

    quad.GetMaterial().SetFloat(engine::Material::DissolveAmount, 0.5f);
    // A partly burnt face is drawn from a texture of its own, so the shared face stays whole and
    // can be drawn again at amount 1.
    engine::Texture* burnt = view.Draw().Items()[0].Source;
    ASSERT_NE(burnt, face.get());
    const engine::Image& pixels = burnt->Pixels();
    // Burnt pixels have zero alpha. Which ones go is left open, so the bounds are loose: more than
    // 819 and fewer than 3276 of the 4096.
    long gone = std::count_if(pixels.Data(), pixels.Data() + 64 * 64, [](const engine::Color32& p) { return p.A == 0; });
    EXPECT_GT(gone, 64 * 64 / 5);
    EXPECT_LT(gone, 64 * 64 * 4 / 5);
    uint64_t version = burnt->Version();
    view.Draw();
    EXPECT_EQ(burnt->Version(), version) << "the same amount is not burnt again";

    // At zero nothing of the face is left, so the quad adds no item at all rather than a fully
    // clear one.
    quad.GetMaterial().SetFloat(engine::Material::DissolveAmount, 0.0f);
    EXPECT_TRUE(view.Draw().Items().empty());
    quad.GetMaterial().SetFloat(engine::Material::DissolveAmount, 1.0f);
    EXPECT_EQ(view.Draw().Items()[0].Source, face.get());
}

TEST(RenderSprite, ItsWorldSizeIsItsPixelsOverPixelsPerUnitAndFlipXSwapsItsSides) {
    TableView view;
    auto& o = view.World.CreateObject("Sprite");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    // The sprite shows the left half of a 200 by 100 texture, 100 by 100 pixels, which at 100
    // pixels per unit is one unit square. Flipped, U runs from 0.5 down to 0 between the first two
    // vertices instead of up from 0.
    sprite.Sprite = {Plain({255, 255, 255, 255}, 200, 100), {0, 0, 0.5f, 1}, 100.0f};
    EXPECT_EQ(sprite.Size(), glm::vec2(1.0f, 1.0f));
    sprite.FlipX = true;
    view.Draw();
    const auto& v = view.List.Vertices();
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].U, 0.5f);
    EXPECT_EQ(v[1].U, 0.0f);
}

// Duration limits the emission and StartLifetime each particle, so the system stops playing before
// it is finished. After 15 steps 0.25 s have passed, beyond 0.2 but short of 0.5: no longer
// playing, still alive. After 35 steps, 0.58 s, the particles are gone and the end has been
// reported.
TEST(RenderParticles, ABurstLivesItsLifetimeKeepsTheWorldBusyAndReportsItsEndOnce) {
    engine::World world;
    auto& o = world.CreateObject("Coins");
    auto& particles = o.AddComponent<engine::ParticleSystem>();
    particles.Burst = 12;
    particles.StartLifetime = 0.5f;
    particles.Duration = 0.2f;
    particles.Gravity = 10.0f;
    particles.StartSpeed = 0.0f;
    int completed = 0;
    struct Counter : engine::Trackable {
        int* Count;
        void Done() { ++*Count; }
    } counter;
    counter.Count = &completed;
    particles.OnComplete.AddListener(&counter, &Counter::Done);

    world.Step(1.0f / 60);
    EXPECT_FALSE(world.IsBusy());
    particles.Play();
    EXPECT_EQ(particles.ParticleCount(), 12u);
    EXPECT_TRUE(world.IsBusy());
    for (int i = 0; i < 15; ++i) world.Step(1.0f / 60);
    EXPECT_FALSE(particles.IsPlaying()) << "the emission has ended";
    EXPECT_TRUE(particles.IsAlive());
    for (int i = 0; i < 20; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(particles.ParticleCount(), 0u);
    EXPECT_FALSE(world.IsBusy());
    // Further frames after the end must not report it again.
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(completed, 1);
}

TEST(RenderParticles, TheyFallWithGravityAndFadeToTheirEndColour) {
    TableView view;
    auto& o = view.World.CreateObject("Sparks");
    auto& particles = o.AddComponent<engine::ParticleSystem>();
    particles.Burst = 1;
    particles.StartSpeed = 0.0f;
    particles.Gravity = 6.0f;
    particles.StartLifetime = 1.0f;
    particles.StartColor = {1, 1, 1, 1};
    particles.EndColor = {1, 1, 1, 0};
    particles.Play();
    view.Draw();
    // A copy, since the next Draw overwrites the vertices. Falling 0.75 units is about 88 pixels,
    // and y grows downwards, so the limit of 50 leaves room for how the steps add up.
    float startY = view.Corner(0, 0).y;
    for (int i = 0; i < 30; ++i) view.World.Step(1.0f / 60);
    view.Draw();
    EXPECT_GT(view.Corner(0, 0).y, startY + 50.0f) << "half a second at 6 units/s2 is 0.75 units down";
    // Halfway through the one second of life the alpha is halfway from 1 to 0, about 127 of 255.
    EXPECT_NEAR(view.List.Vertices()[0].Tint.A, 127, 3);
}

// Deactivating the object ends a burst already in flight, and Play on an inactive object starts
// none. Otherwise a hidden system would keep the world busy.
TEST(RenderParticles, AnInactiveSystemNeitherPlaysNorCompletes) {
    engine::World world;
    auto& o = world.CreateObject("Hidden");
    auto& particles = o.AddComponent<engine::ParticleSystem>();
    world.Step(1.0f / 60);
    particles.Play();
    o.SetActive(false);
    EXPECT_FALSE(particles.IsAlive());
    particles.Play();
    EXPECT_FALSE(particles.IsAlive());
    EXPECT_FALSE(world.IsBusy());
}

// Expected is compared only for valid texts; the others leave it at its default.
struct HtmlCase {
    const char* Text;
    bool Valid;
    engine::Color32 Expected;
};

// Three or four digits are short forms in which each digit is doubled, so the 8 of #f008 becomes
// 0x88. Without alpha digits the colour is opaque. Five or nine digits, letters beyond F and
// unknown names give no colour.
TEST(RenderColor, HtmlColoursAreReadAndNonsenseIsRefused) {
    const HtmlCase cases[] = {
        {"#75CAFF", true, {0x75, 0xCA, 0xFF, 255}}, {"#fff", true, {255, 255, 255, 255}},
        {"#00000080", true, {0, 0, 0, 0x80}},       {"#f008", true, {255, 0, 0, 0x88}},
        {"Red", true, {255, 0, 0, 255}},            {"#12345", false, {}},
        {"#GG0000", false, {}},                     {"", false, {}},
        {"#123456789", false, {}},                  {"sky", false, {}},
    };
    for (const auto& c : cases) {
        auto colour = engine::Color::FromHtml(c.Text);
        ASSERT_EQ(colour.has_value(), c.Valid) << c.Text;
        // A refused text holds no colour, so reading it below would be undefined.
        if (!c.Valid) continue;
        engine::Color32 got = colour->ToColor32();
        EXPECT_EQ(got.R, c.Expected.R) << c.Text;
        EXPECT_EQ(got.G, c.Expected.G) << c.Text;
        EXPECT_EQ(got.B, c.Expected.B) << c.Text;
        EXPECT_EQ(got.A, c.Expected.A) << c.Text;
    }
}

}  // namespace
