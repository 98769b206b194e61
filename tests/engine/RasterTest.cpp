/*
 * Checks the 2D drawing code by what it leaves in small pictures: fills, gradients, shadows,
 * clips, strokes, copied pictures and text. Many tests paint opaque white on a clear picture, so
 * that summed alpha equals the covered area and can be held against a formula. Others look at
 * single pixels, or at the alpha weighted centre to see where something landed. Tables of named
 * cases drive the area, compositing and stroke tests. The tests for broken input also listen to
 * the log, because such input has to be reported and must not spoil the picture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/Raster.h"
#include "tests/CaseName.h"

namespace {

using engine::Color32;
using engine::Image;
using engine::Raster;
using Path = Raster::Path;
using Paint = Raster::Paint;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Color32 White{255, 255, 255, 255};

// Sum of alpha over the picture, in whole pixels.
float CoveredArea(const Image& image) {
    // A fully covered opaque pixel adds 1 and a half covered one about 0.5. An empty picture gives
    // 0.
    double sum = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) sum += image.At(x, y).A / 255.0;
    return static_cast<float>(sum);
}

// Opaque white makes a pixel's alpha equal to its coverage. Parts of the shape outside the 200 by
// 200 picture are cut off and don't count.
float AreaOf(const Path& path) {
    Image image(200, 200);
    Raster(image).Fill(path, Paint::Solid(White));
    return CoveredArea(image);
}

// Mean position of the alpha, measured at pixel centres: a single opaque pixel at (3, 4) gives
// (3.5, 4.5). A picture with no alpha gives (-1, -1), which avoids dividing by zero and lies
// outside any picture.
glm::vec2 AlphaCentroid(const Image& image) {
    double sx = 0, sy = 0, sum = 0;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            double a = image.At(x, y).A;
            sx += a * (x + 0.5);
            sy += a * (y + 0.5);
            sum += a;
        }
    return sum > 0 ? glm::vec2(sx / sum, sy / sum) : glm::vec2(-1);
}

struct AreaCase {
    const char* Name;
    Path Shape;
    float Expected;
};

class RasterArea : public ::testing::TestWithParam<AreaCase> {};

TEST_P(RasterArea, CoverageAddsUpToTheShapesArea) {
    const AreaCase& c = GetParam();
    // The slack is 0.6 percent plus half a pixel: about 30.7 on the 5026.5 of the r 40 circle. The
    // fixed half keeps some slack for tiny shapes and for an expected area of 0.
    EXPECT_NEAR(AreaOf(c.Shape), c.Expected, c.Expected * 0.006f + 0.5f) << c.Name;
}

float StarArea(float outer, float inner, int points) {
    // 2n triangles between the centre and neighbouring corners.
    return 2.0f * points * 0.5f * outer * inner * std::sin(Pi / points);
}

// The rounded rectangle loses (4 - Pi) * 16 * 16, about 220, at its corners. The thick line runs
// 120 across and 90 down, so it is 150 long, and its round ends add one full circle of radius 5.
// The frame takes 10 off each side, leaving a hole of 80 by 80.
INSTANTIATE_TEST_SUITE_P(
    Shapes, RasterArea,
    ::testing::Values(
        AreaCase{"circle r40", Path::Circle({100, 100}, 40), Pi * 40 * 40},
        AreaCase{"circle off the grid", Path::Circle({73.3f, 91.7f}, 12.25f), Pi * 12.25f * 12.25f},
        AreaCase{"tiny circle", Path::Circle({50.5f, 50.5f}, 2.0f), Pi * 4.0f},
        AreaCase{"ring cuts its hole", Path::Ring({100, 100}, 50, 30), Pi * (50 * 50 - 30 * 30)},
        AreaCase{"rounded rect", Path::RoundedRect({20.5f, 30.25f}, {120, 80}, 16),
                 120 * 80 - (4 - Pi) * 16 * 16},
        AreaCase{"concave star", Path::Star({100, 100}, 60, 25, 5), StarArea(60, 25, 5)},
        AreaCase{"thick line", Path::Line({30, 40}, {150, 130}, 10), 150 * 10 + Pi * 25},
        AreaCase{"half a circle past the left edge", Path::Circle({0, 100}, 30), 0.5f * Pi * 900},
        AreaCase{"quarter past the top right corner", Path::Circle({200, 0}, 30), 0.25f * Pi * 900},
        AreaCase{"wholly outside", Path::Circle({-500, 900}, 30), 0.0f},
        AreaCase{"frame", Path::RoundedFrame({10, 10}, {100, 100}, 0, 10), 100 * 100 - 80 * 80}),
    ByCaseName());

TEST(Raster, OverlappingShapesOfOnePathFillTheirUnionOnce) {
    Path two = Path::Circle({80, 100}, 40);
    // Both circles sit in one path and are filled in one go; an even-odd rule would leave the
    // overlap empty.
    two.Add(Path::Circle({120, 100}, 40));
    Image image(200, 200);
    Raster(image).Fill(two, Paint::Solid(White));
    EXPECT_EQ(image.At(100, 100).A, 255);  // inside both: full, not doubled into something else
    // Lens of two r = 40 circles 40 apart: 2 r^2 acos(d / 2r) - d/2 sqrt(4r^2 - d^2).
    float lens = 2 * 1600 * std::acos(0.5f) - 20 * std::sqrt(6400.0f - 1600.0f);
    // The lens is about 1965, so the union is 10053 - 1965, about 8088. Counting the overlap twice
    // would miss by far more than 30.
    EXPECT_NEAR(CoveredArea(image), 2 * Pi * 1600 - lens, 30.0f);
}

TEST(Raster, RoundedRectLeavesItsCornersClearAndEdgesSoft) {
    Image image(100, 140);
    Raster(image).Fill(Path::RoundedRect({0, 0}, {100, 140}, 20), Paint::Solid({200, 10, 10, 255}));
    // Pixel (3, 3) is clear as a whole: even its inner corner (4, 4) is 22.6 from the arc's centre
    // (20, 20), more than the radius of 20.
    for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 139}, {99, 139}, {3, 3}}) EXPECT_EQ(image.At(x, y).A, 0) << x << "," << y;
    EXPECT_EQ(image.At(50, 70).A, 255);
    EXPECT_EQ(image.At(0, 70).A, 255);
    // On the arc the pixel is partly covered.
    int partial = 0;
    // The arc crosses the diagonal at 20 - 20 / sqrt(2), about 5.86, so pixel (5, 5) is the one
    // cut by it.
    for (int i = 0; i < 20; ++i)
        if (image.At(i, i).A > 0 && image.At(i, i).A < 255) ++partial;
    EXPECT_GE(partial, 1);
    // A straight edge half way through a pixel covers it half.
    Image half(10, 10);
    // The rectangle runs from x 2.5 to 7.5, so columns 2 and 7 are half covered and give about
    // 127.5.
    Raster(half).Fill(Path::Rect({2.5f, 0}, {5, 10}), Paint::Solid(White));
    EXPECT_NEAR(half.At(2, 5).A, 128, 1);
    EXPECT_EQ(half.At(3, 5).A, 255);
    EXPECT_NEAR(half.At(7, 5).A, 128, 1);
}

// Colours are straight, not multiplied by alpha. Weight is the paint's opacity, which scales the
// source alpha.
struct OverCase {
    const char* Name;
    Color32 Below;
    Color32 Source;
    float Weight;
    Color32 Expected;
};

class RasterOver : public ::testing::TestWithParam<OverCase> {};

TEST_P(RasterOver, CompositesStraightAlphaOverWhatIsThere) {
    const OverCase& c = GetParam();
    Image image(4, 4, c.Below);
    // The rectangle covers the picture exactly, so no partly covered edge mixes into the result at
    // (1, 1).
    Raster(image).Fill(Path::Rect({0, 0}, {4, 4}), Paint::Solid(c.Source, c.Weight));
    const Color32 got = image.At(1, 1);
    EXPECT_NEAR(got.R, c.Expected.R, 1) << c.Name;
    EXPECT_NEAR(got.G, c.Expected.G, 1) << c.Name;
    EXPECT_NEAR(got.B, c.Expected.B, 1) << c.Name;
    EXPECT_NEAR(got.A, c.Expected.A, 1) << c.Name;
}

// Half over half: alpha is 0.502 + 0.502 * 0.498 = 0.752, or 192; red's share is 0.502 / 0.752,
// giving 170, and blue gets the remaining 85. In the last case a trip through 8 bit premultiplied
// colour would turn red 10 at alpha 40 into about 13, so the pixel must be left as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, RasterOver,
    ::testing::Values(OverCase{"opaque replaces", {0, 0, 255, 255}, {255, 0, 0, 255}, 1, {255, 0, 0, 255}},
                      OverCase{"half over opaque mixes", {0, 0, 255, 255}, {255, 0, 0, 128}, 1, {128, 0, 127, 255}},
                      OverCase{"half over nothing keeps its colour", {0, 0, 0, 0}, {255, 0, 0, 128}, 1, {255, 0, 0, 128}},
                      OverCase{"opacity scales alpha", {0, 0, 0, 0}, {0, 255, 0, 255}, 0.25f, {0, 255, 0, 64}},
                      OverCase{"half over half", {0, 0, 255, 128}, {255, 0, 0, 128}, 1, {170, 0, 85, 192}},
                      OverCase{"clear source changes nothing", {10, 20, 30, 40}, {255, 255, 255, 0}, 1, {10, 20, 30, 40}}),
    ByCaseName());

TEST(Raster, LinearGradientRunsFromStartToEndColour) {
    // With 101 columns and the gradient running from 0.5 to 100.5, its ends fall on the centres of
    // the first and last pixels, which is why those are compared exactly. Column 50 is half way.
    Image image(101, 4);
    Raster(image).Fill(Path::Rect({0, 0}, {101, 4}),
                       Paint::Linear({0.5f, 0}, {255, 0, 0, 255}, {100.5f, 0}, {0, 0, 255, 255}));
    EXPECT_EQ(image.At(0, 1).R, 255);
    EXPECT_EQ(image.At(100, 1).B, 255);
    EXPECT_NEAR(image.At(50, 1).R, 128, 2);
    EXPECT_NEAR(image.At(50, 1).B, 128, 2);
}

TEST(Raster, GradientToTransparentKeepsItsHue) {
    Image image(64, 64);
    Raster(image).Fill(Path::Rect({0, 0}, {64, 64}), Paint::Radial({32, 32}, 32, {255, 200, 0, 255}, {0, 0, 0, 0}));
    // Its centre is 24.5 from the middle, about 0.77 of the way out, so alpha is near 60.
    const Color32 ring = image.At(32 + 24, 32);
    EXPECT_GT(ring.A, 0);
    EXPECT_LT(ring.A, 128);
    // The clear end is black, so mixing the straight colours would drag red down to about 60 here.
    EXPECT_NEAR(ring.R, 255, 1);
    EXPECT_NEAR(ring.G, 200, 1);
}

TEST(Raster, GradientBetweenPartlyClearEndsMixesPremultipliedColour) {
    Image image(101, 4);
    Raster(image).Fill(Path::Rect({0, 0}, {101, 4}),
                       Paint::Linear({0.5f, 0}, {255, 0, 0, 200}, {100.5f, 0}, {0, 0, 255, 50}));
    // Half way: alpha (200 + 50) / 2, red 255 * 200 / 2 / 125 and blue 255 * 50 / 2 / 125.
    const Color32 middle = image.At(50, 1);
    EXPECT_NEAR(middle.A, 125, 2);
    // The end with more alpha weighs more; mixing straight colours would give about 128 for both
    // red and blue.
    EXPECT_NEAR(middle.R, 204, 3);
    EXPECT_NEAR(middle.B, 51, 3);
}

TEST(Raster, ShadowSpreadsTheShapeWithoutLosingItAndMovesItByTheOffset) {
    Image image(160, 160);
    Path square = Path::Rect({50, 50}, {40, 40});
    // Draws the shadow alone, without the square. The picture is large enough that the blurred
    // edge isn't cut off, which the area check relies on.
    Raster(image).Shadow(square, {10, 6}, 8, {0, 0, 0, 255});
    EXPECT_NEAR(CoveredArea(image), 1600, 40);
    glm::vec2 c = AlphaCentroid(image);
    // The square's middle is (70, 70), and the offset (10, 6) moves it to (80, 76).
    EXPECT_NEAR(c.x, 80, 0.5f);
    EXPECT_NEAR(c.y, 76, 0.5f);
    EXPECT_GT(image.At(52, 80).A, 0);     // soft beyond the moved square's left edge (at 60)
    EXPECT_LT(image.At(62, 80).A, 255);   // and soft inside it
    EXPECT_EQ(image.At(80, 76).A, 255);   // the middle stays solid
}

TEST(Raster, ClipKeepsDrawingInsideItsShapeUntilCleared) {
    Image image(100, 100);
    Raster raster(image);
    // The clip is kept in the raster and holds for later calls until it is cleared.
    raster.SetClip(Path::Rect({0, 0}, {50, 100}));
    raster.Fill(Path::Rect({0, 0}, {100, 100}), Paint::Solid(White));
    EXPECT_EQ(image.At(25, 50).A, 255);
    EXPECT_EQ(image.At(75, 50).A, 0);
    raster.SetClip(Path::Rect({0, 0}, {100, 50}));  // clips add up: only the top-left quarter
    raster.Fill(Path::Rect({0, 0}, {100, 100}), Paint::Solid({255, 0, 0, 255}));
    EXPECT_EQ(image.At(25, 25).G, 0);
    // Still white from the first fill: this point is inside the first clip but outside the second,
    // so the red didn't reach it.
    EXPECT_EQ(image.At(25, 75).G, 255);
    raster.ClearClip();
    raster.Fill(Path::Rect({0, 0}, {100, 100}), Paint::Solid({0, 0, 255, 255}));
    // This point was empty under both clips, so blue here shows that clearing removes them
    // together.
    EXPECT_EQ(image.At(75, 50).B, 255);
}

// Points is the line's centre. Closed decides whether its last point joins the first or both ends
// get caps.
struct StrokeCase {
    const char* Name;
    Path::Contour Points;
    bool Closed;
    Raster::StrokeStyle Style;
    float Expected;
};

Raster::StrokeStyle Pen(float width, Raster::StrokeStyle::Join join, Raster::StrokeStyle::Cap cap,
                        std::vector<float> dashes = {}) {
    // Filled in by position, so the order has to match the members of StrokeStyle.
    return {width, join, cap, std::move(dashes)};
}

class RasterStroke : public ::testing::TestWithParam<StrokeCase> {};

TEST_P(RasterStroke, CoversTheLinesArea) {
    const StrokeCase& c = GetParam();
    Image image(200, 200);
    Raster raster(image);
    // A polygon path is stroked as a closed outline with a join at each corner; a bare contour is
    // stroked as an open line with two ends.
    if (c.Closed)
        raster.Stroke(Path::Polygon(c.Points), c.Style, Paint::Solid(White));
    else
        raster.Stroke(c.Points, c.Style, Paint::Solid(White));
    EXPECT_NEAR(CoveredArea(image), c.Expected, c.Expected * 0.01f + 1.0f) << c.Name;
}

using Join = Raster::StrokeStyle::Join;
using Cap = Raster::StrokeStyle::Cap;
// 100 long, so a pen of 10 with butt ends covers 1000.
const Path::Contour Across{{50, 100}, {150, 100}};
// The side is 100, and a pen of 10 reaches 5 to either side of it, filling the space between
// squares of 110 and 90, which is 4000.
const Path::Contour Square{{50, 50}, {150, 50}, {150, 150}, {50, 150}};

// Square ends add 5 at either end, and five dashes of 10 by 10 make 500. At a corner a bevel cuts
// a 5 by 5 triangle, 12.5, off the miter, while a round join loses 25 - Pi * 25 / 4, about 5.4.
INSTANTIATE_TEST_SUITE_P(
    Lines, RasterStroke,
    ::testing::Values(
        StrokeCase{"butt ends", Across, false, Pen(10, Join::Round, Cap::Butt), 1000},
        StrokeCase{"round ends", Across, false, Pen(10, Join::Round, Cap::Round), 1000 + Pi * 25},
        StrokeCase{"square ends", Across, false, Pen(10, Join::Round, Cap::Square), 1100},
        StrokeCase{"dashes", Across, false, Pen(10, Join::Round, Cap::Butt, {10, 10}), 500},
        StrokeCase{"miter corners", Square, true, Pen(10, Join::Miter, Cap::Butt), 110 * 110 - 90 * 90},
        StrokeCase{"bevelled corners", Square, true, Pen(10, Join::Bevel, Cap::Butt), 4000 - 4 * 12.5f},
        StrokeCase{"round corners", Square, true, Pen(10, Join::Round, Cap::Butt), 4000 - 4 * (25 - Pi * 25 / 4)}),
    ByCaseName());

TEST(Raster, BrokenLinesAreLoggedAndDrawnSafely) {
    std::vector<std::string> lines;
    // The sink refers to the local list, so it has to be removed before the test returns. An
    // ASSERT in between would return early and leave it registered, hence the EXPECT checks.
    const int sink = engine::Log::AddSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    Image image(40, 40);
    Raster raster(image);
    const Path::Contour line{{5, 20}, {35, 20}};
    raster.Stroke(line, Pen(0, Join::Round, Cap::Butt), Paint::Solid(White));
    raster.Stroke(line, Pen(std::nanf(""), Join::Round, Cap::Butt), Paint::Solid(White));
    EXPECT_EQ(CoveredArea(image), 0.0f);
    raster.Stroke(Path::Contour{{5, 20}, {1e30f, 20}}, Pen(4, Join::Round, Cap::Butt), Paint::Solid(White));
    EXPECT_EQ(CoveredArea(image), 0.0f);
    // One line for the three refused strokes together, not one for each.
    EXPECT_EQ(lines.size(), 1u);
    // A dash pattern Cairo cannot walk draws the line solid.
    raster.Stroke(line, Pen(4, Join::Round, Cap::Butt, {5, -1}), Paint::Solid(White));
    // Solid, the line covers 30 * 4 = 120; a dashed one would fall well short of that.
    EXPECT_NEAR(CoveredArea(image), 30 * 4, 1.0f);
    EXPECT_EQ(lines.size(), 2u);
    // A line running out of the picture draws the part inside; an outline reaching far
    // outside too: two lines across.
    Image out(40, 40);
    Raster(out).Stroke(Path::Contour{{20, 20}, {90, 20}}, Pen(4, Join::Round, Cap::Butt), Paint::Solid(White));
    // The part from x 20 to the picture's edge at 40 remains.
    EXPECT_NEAR(CoveredArea(out), 20 * 4, 1.0f);
    Image far(40, 40);
    // The upright sides are far outside, so just the lines at y 10 and y 30 cross the picture.
    Raster(far).Stroke(Path::Rect({-1e30f, 10}, {2e30f, 20}), Pen(4, Join::Miter, Cap::Butt), Paint::Solid(White));
    EXPECT_NEAR(CoveredArea(far), 2 * 40 * 4, 1.0f);
    engine::Log::RemoveSink(sink);
}

TEST(Raster, DrawsOverWhatThePictureHoldsAndLeavesUntouchedPixelsExact) {
    Image image(20, 20);
    Raster raster(image);
    raster.Fill(Path::Rect({0, 0}, {20, 20}), Paint::Solid({255, 0, 0, 255}));
    // Changed by hand between two drawing calls: the next call draws over the new pixels.
    image.At(1, 1) = {0, 0, 255, 255};
    // At alpha 3 an 8 bit premultiplied copy can't hold this colour: red 200 would become 2 and
    // come back as 170. The exact checks below therefore need the pixel to be left alone.
    image.At(10, 10) = {200, 100, 50, 3};  // faint, in the ring's hole
    raster.Fill(Path::Ring({10, 10}, 9, 5), Paint::Solid(White, 0.5f));
    raster.Fill(Path::Rect({0, 0}, {3, 3}), Paint::Solid(White, 0.5f));
    // Half white over the blue set by hand gives red 128 and blue 255. Drawing over a remembered
    // red pixel would give the two the other way round. The ring doesn't reach this pixel.
    EXPECT_NEAR(image.At(1, 1).R, 128, 1);
    EXPECT_NEAR(image.At(1, 1).B, 255, 1);
    EXPECT_EQ(image.At(10, 10).R, 200);
    EXPECT_EQ(image.At(10, 10).G, 100);
    EXPECT_EQ(image.At(10, 10).B, 50);
    EXPECT_EQ(image.At(10, 10).A, 3);
}

TEST(Raster, BlitTintsAndCopiesAPicture) {
    Image picture(4, 2, {0, 0, 0, 0});
    picture.At(0, 0) = {255, 255, 255, 255};
    picture.At(3, 1) = {255, 128, 0, 255};
    Image image(10, 10);
    Raster raster(image);
    // The target size equals the picture's, so pixels map one to one: (0, 0) lands on (2, 3) and
    // (3, 1) on (5, 4). The tint multiplies, so green goes to 0.
    raster.Blit(picture, {2, 3}, {4, 2}, {255, 0, 0, 255});
    EXPECT_EQ(image.At(2, 3).R, 255);
    EXPECT_EQ(image.At(2, 3).G, 0);
    EXPECT_EQ(image.At(5, 4).R, 255);
    EXPECT_EQ(image.At(3, 3).A, 0);
}

TEST(Raster, ScaledBlitDoesNotDarkenSoftEdges) {
    Image picture(8, 8, {0, 0, 0, 0});
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) picture.At(x, y) = {250, 200, 40, 255};
    Image image(24, 24);
    // Enlarged three times, so edge pixels blend with clear black neighbours. Blending straight
    // colours would pull red from 250 towards 125 where the two meet half and half.
    Raster(image).Blit(picture, {0, 0}, {24, 24});
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const Color32 c = image.At(x, y);
            // A pixel without alpha has no colour to compare, and the step below would divide by
            // zero.
            if (c.A == 0) continue;
            // Colours are kept premultiplied in 8 bits, so a faint pixel's colour is known only to
            // one step of 255 / alpha; a darkened edge would be off by far more.
            const float step = 255.0f / c.A;
            EXPECT_NEAR(c.R, 250, 2 + step);
            EXPECT_NEAR(c.G, 200, 2 + step);
        }
}

TEST(Raster, TextIsCentredOnItsInkAndShrinksToFit) {
    if (!engine::Font::Available()) GTEST_SKIP() << "no font on this machine";
    Image image(300, 200);
    Raster raster(image);
    Raster::TextStyle style;
    style.PixelHeight = 120;
    // The result is the box around the drawn ink: left, top, right, bottom.
    glm::vec4 ink = raster.Text("2048", {150, 100}, style);
    EXPECT_NEAR(0.5f * (ink.x + ink.z), 150, 1.0f);
    EXPECT_NEAR(0.5f * (ink.y + ink.w), 100, 1.0f);
    glm::vec2 c = AlphaCentroid(image);
    // Looser than the box check, since digits don't spread their ink evenly about the middle of
    // their box.
    EXPECT_NEAR(c.y, 100, 6.0f);

    Image narrow(300, 200);
    // Within 100 about x 150 the ink stays between 100 and 200, so columns 95 and 205 must be
    // empty from top to bottom.
    style.MaxWidth = 100;
    ink = Raster(narrow).Text("2048", {150, 100}, style);
    EXPECT_LE(ink.z - ink.x, 100.5f);
    for (int y = 0; y < 200; ++y) {
        EXPECT_EQ(narrow.At(95, y).A, 0);
        EXPECT_EQ(narrow.At(205, y).A, 0);
    }
}

TEST(Raster, TextOutlineAndShadowLieAroundTheLetters) {
    if (!engine::Font::Available()) GTEST_SKIP() << "no font on this machine";
    Raster::TextStyle style;
    style.PixelHeight = 80;
    Image plain(200, 120);
    Raster(plain).Text("8", {100, 60}, style);
    style.OutlineWidth = 4;
    style.OutlineColour = {0, 0, 255, 255};
    style.ShadowColour = {0, 0, 0, 160};
    style.ShadowOffset = {0, 6};
    style.ShadowSoftness = 3;
    Image dressed(200, 120);
    Raster(dressed).Text("8", {100, 60}, style);
    EXPECT_GT(CoveredArea(dressed), CoveredArea(plain) * 1.3f);
    // Where the plain letter is solid the dressed one shows the same white fill.
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 200; ++x)
            if (plain.At(x, y).A == 255) {
                // Red would fall if the blue outline lay over the letter, and blue would fall
                // under the black shadow. ASSERT stops at the first bad pixel instead of reporting
                // thousands.
                ASSERT_EQ(dressed.At(x, y).R, 255);
                ASSERT_EQ(dressed.At(x, y).B, 255);
            }
}

TEST(Raster, ScaleDrawsTheSamePictureAtAnotherSize) {
    Image small(100, 140), large(200, 280);
    for (Image* image : {&small, &large}) {
        // Scale 1 for the small picture and 2 for the large one; the drawing calls below use the
        // same units for both.
        Raster raster(*image, image->Width() / 100.0f);
        raster.Shadow(Path::Circle({50, 70}, 20), {4, 4}, 3, {0, 0, 0, 255});
        raster.Fill(Path::RoundedRect({10, 10}, {80, 40}, 8),
                    Paint::Linear({10, 0}, {255, 0, 0, 255}, {90, 0}, {0, 0, 255, 255}));
        raster.Blit(Image(2, 2, White), {20, 100}, {10, 10});
    }
    // Twice the size each way gives four times the area.
    EXPECT_NEAR(CoveredArea(large), 4 * CoveredArea(small), 0.01f * CoveredArea(large));
    // Three points along the gradient, the middle of the shadow at (50 + 4, 70 + 4), and one
    // inside the copied picture.
    for (auto [x, y] : {std::pair{15, 30}, {50, 30}, {85, 30}, {54, 74}, {25, 105}}) {
        const Color32 a = small.At(x, y), b = large.At(2 * x, 2 * y);
        EXPECT_NEAR(a.R, b.R, 6) << x << "," << y;
        EXPECT_NEAR(a.B, b.B, 6) << x << "," << y;
        EXPECT_NEAR(a.A, b.A, 6) << x << "," << y;
    }
    // A plain return, not a skip, because the checks above have already run without a font.
    if (!engine::Font::Available()) return;
    Raster::TextStyle style;
    style.PixelHeight = 40;
    Image text(200, 200);
    const glm::vec4 ink = Raster(text, 2.0f).Text("8", {50, 50}, style);
    EXPECT_NEAR(0.5f * (ink.x + ink.z), 50, 0.5f);  // reported in drawing units
    // Measured in pixels, so the centre at 50 units lies at 100.
    EXPECT_NEAR(AlphaCentroid(text).x, 100, 2.0f);
}

TEST(Raster, BrokenOrFarAwayShapesAreSafe) {
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    Image image(40, 40);
    Raster raster(image);
    const float nan = std::nanf("");
    raster.Fill(Path::Polygon({{1, 1}, {nan, 5}, {10, 20}}), Paint::Solid(White));
    raster.Shadow(Path::Circle({20, 20}, 5), {nan, 0}, 1e9f, White);
    raster.Blit(Image(2, 2, White), {nan, 0}, {10, 10});
    // One broken corner drops the whole polygon, and neither the shadow nor the picture leaves a
    // trace.
    EXPECT_EQ(CoveredArea(image), 0.0f);
    EXPECT_FALSE(lines.empty());
    // A huge shape covers the picture; one far away misses it.
    raster.Fill(Path::Rect({-1e30f, -1e30f}, {2e30f, 2e30f}), Paint::Solid(White));
    // Exact, because 40 * 40 fully opaque pixels add 1 each.
    EXPECT_EQ(CoveredArea(image), 1600.0f);
    Image other(40, 40);
    Raster(other).Fill(Path::Circle({1e30f, 5}, 3), Paint::Solid(White));
    // The copy starts at -1e30 and is 1e30 wide, so it ends at x 0, right where the picture
    // begins.
    Raster(other).Blit(Image(2, 2, White), {-1e30f, 0}, {1e30f, 1e30f});
    EXPECT_EQ(CoveredArea(other), 0.0f);
    engine::Log::RemoveSink(sink);
}

TEST(Raster, EmptyInputsDrawNothing) {
    Image image(20, 20);
    Raster raster(image);
    raster.Fill(Path{}, Paint::Solid(White));
    raster.Shadow(Path{}, {1, 1}, 4, White);
    raster.Blit(Image{}, {0, 0}, {10, 10});
    // Zero width leaves nothing to cover, even though the height is 10.
    raster.Blit(Image(2, 2, White), {0, 0}, {0, 10});
    EXPECT_EQ(raster.Text("", {10, 10}, {}), glm::vec4(0));
    Image nothing;
    // A picture without pixels must be accepted as a target; getting past this call is the whole
    // check.
    Raster(nothing).Fill(Path::Circle({0, 0}, 5), Paint::Solid(White));
    EXPECT_EQ(CoveredArea(image), 0.0f);
}

}  // namespace
