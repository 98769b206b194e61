/*
 * Draws a sheet of both face sets and compares it with a stored picture, allowing for small
 * differences in anti-aliasing. The fresh sheet is made with the settings of the reference, then
 * judged twice: by the mean difference over all pixels, and by the worst difference away from
 * edges. The edge map is taken from the reference, so a shape drawn in the wrong place cannot
 * excuse itself with its own edges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceSheet.h"
#include "engine/render/Font.h"
#include "engine/render/PngFile.h"

namespace {

using content::CardFaceSet;
using content::FaceSheet;
using content::FaceStyle;
using engine::Color32;
using engine::Image;

// Made with: facesheet --out FaceSheet30Shrunk2.png --pixels-per-unit 30 --scale 0.3 --shrink 2
// (faces drawn at 30 pixels a unit, laid out pixel for pixel, then every 2 x 2 pixels averaged).
const std::string Reference = std::string(PARLOUR_TEST_DATA_DIR) + "/FaceSheet30Shrunk2.png";
// These three must match the command above; changing one calls for a new reference picture.
constexpr float PixelsPerUnit = 30;
constexpr float SheetScale = 0.3f;
constexpr int ShrinkFactor = 2;

// Neighbours further apart than this in some channel have an edge between them.
constexpr int EdgeStep = 16;
// Away from edges only rounding may differ; on and beside them anti-aliasing may differ more.
constexpr int FlatTolerance = 4;
// A share of the full channel range: 0.01 is about 2.55 steps out of 255.
constexpr double MeanTolerance = 0.01;

// The largest difference in any one channel, alpha included: differences of 2, 0, 5 and 0 give 5.
int ChannelDistance(Color32 a, Color32 b) {
    return std::max({std::abs(a.R - b.R), std::abs(a.G - b.G), std::abs(a.B - b.B), std::abs(a.A - b.A)});
}

// Pixels on an edge of the picture or at most one pixel from one.
std::vector<bool> NearEdges(const Image& image) {
    const int w = image.Width(), h = image.Height();
    // Both maps are flat, row by row: pixel (x, y) is at y * w + x.
    std::vector<bool> edge(static_cast<size_t>(w) * h, false), near(edge.size(), false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = image.At(x, y);
            // Looking only right and down still meets each pair of neighbours once, and both
            // pixels of a pair are marked. The bounds test comes first so that At is not asked for
            // a pixel outside.
            const bool right = x + 1 < w && ChannelDistance(c, image.At(x + 1, y)) > EdgeStep;
            const bool below = y + 1 < h && ChannelDistance(c, image.At(x, y + 1)) > EdgeStep;
            if (right) edge[static_cast<size_t>(y) * w + x] = edge[static_cast<size_t>(y) * w + x + 1] = true;
            if (below) edge[static_cast<size_t>(y) * w + x] = edge[static_cast<size_t>(y + 1) * w + x] = true;
        }
    // The widened marks go into a second map; widening in place would let a mark feed the next and
    // spread across the picture.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!edge[static_cast<size_t>(y) * w + x]) continue;
            for (int ny = std::max(0, y - 1); ny <= std::min(h - 1, y + 1); ++ny)
                for (int nx = std::max(0, x - 1); nx <= std::min(w - 1, x + 1); ++nx) near[static_cast<size_t>(ny) * w + nx] = true;
        }
    return near;
}

TEST(FaceSheet, BothSetsLookAsTheyDidDownToAntiAliasing) {
    if (!engine::Font::Available()) GTEST_SKIP() << "no font on this machine for the labels";
    const Image reference = engine::PngFile::Load(Reference);
    ASSERT_FALSE(reference.Empty()) << Reference;
    const CardFaceSet a(FaceStyle::A, PixelsPerUnit), b(FaceStyle::B, PixelsPerUnit);
    const Image sheet = FaceSheet::Shrink(FaceSheet::Draw(a, b, SheetScale), ShrinkFactor);
    // Equal sizes are needed before the loop, which uses the sheet's coordinates for the reference
    // and the edge map too.
    ASSERT_EQ(sheet.Width(), reference.Width());
    ASSERT_EQ(sheet.Height(), reference.Height());

    const std::vector<bool> nearEdge = NearEdges(reference);
    double sum = 0;
    int worst = 0, worstX = -1, worstY = -1;
    for (int y = 0; y < sheet.Height(); ++y)
        for (int x = 0; x < sheet.Width(); ++x) {
            const Color32 got = sheet.At(x, y), want = reference.At(x, y);
            // Alpha stays out of the mean, hence the 3.0 in the divisor below, but it does count
            // in ChannelDistance.
            sum += std::abs(got.R - want.R) + std::abs(got.G - want.G) + std::abs(got.B - want.B);
            const int distance = ChannelDistance(got, want);
            if (!nearEdge[static_cast<size_t>(y) * sheet.Width() + x] && distance > worst) {
                worst = distance;
                worstX = x;
                worstY = y;
            }
        }
    const double mean = sum / (3.0 * 255.0 * sheet.Width() * sheet.Height());
    EXPECT_LT(mean, MeanTolerance);
    EXPECT_LE(worst, FlatTolerance) << "away from any edge at " << worstX << "," << worstY;
}

}  // namespace
