/*
 * Judges the drawn card pictures by their pixels, with thresholds in place of stored reference
 * images. The fixture draws both sets once, and the tests read them through Set and Face; a test
 * that paints must work on a copy, because the sets are shared. Difference compares two pictures
 * of equal size, while Cells reduces pictures of different sizes to the same grid. Many pixel
 * positions are written for faces of 150 by 210, so they hold only at the fixture's PixelsPerUnit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceLayout.h"
#include "content/faces/FacePalette.h"
#include "engine/render/Raster.h"

namespace {

using content::CardFaceSet;
using content::CounterDirection;
using content::FaceLayout;
using content::FacePalette;
using content::FaceStyle;
using engine::Color32;
using engine::Image;

// Both sets drawn once, at half size so the suite stays quick.
constexpr float PixelsPerUnit = 50;
// Turns a length in layout units into pixels at the fixture's size.
constexpr float Scale = PixelsPerUnit / FaceLayout::UnitsPerWorldUnit;

class FacePictures : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The sets are static because each test gets its
    // own fixture object and would otherwise have to draw them again.
    static void SetUpTestSuite() {
        A = std::make_unique<CardFaceSet>(FaceStyle::A, PixelsPerUnit);
        B = std::make_unique<CardFaceSet>(FaceStyle::B, PixelsPerUnit);
    }
    // Releases the pictures when the suite ends instead of leaving them to the destruction of
    // static objects at program exit.
    static void TearDownTestSuite() {
        A.reset();
        B.reset();
    }
    static const CardFaceSet& Set(FaceStyle style) { return style == FaceStyle::A ? *A : *B; }
    static const Image& Face(FaceStyle style, int type) { return Set(style).Face(type).Texture->Pixels(); }

    static std::unique_ptr<CardFaceSet> A, B;
};
std::unique_ptr<CardFaceSet> FacePictures::A, FacePictures::B;

const char* Name(FaceStyle style) { return style == FaceStyle::A ? "A" : "B"; }

glm::vec3 Rgb(Color32 c) { return {c.R, c.G, c.B}; }

// Mean colour distance of two same-sized pictures, each laid over the same grey table.
float Difference(const Image& a, const Image& b, bool greyOnly = false) {
    EXPECT_EQ(a.Width(), b.Width());
    EXPECT_EQ(a.Height(), b.Height());
    const glm::vec3 table{90, 90, 90};
    auto seen = [&](Color32 c) {
        // Blending by alpha means that a fully clear pixel shows only the table, so a colour
        // stored under zero alpha has no effect on the distance.
        glm::vec3 rgb = glm::mix(table, Rgb(c), c.A / 255.0f);
        // The weighted brightness is put into all three channels, so a brightness gap of d gives a
        // distance of about 1.73 d. A limit of 12 in grey therefore means a mean gap of about 7
        // levels out of 255.
        return greyOnly ? glm::vec3(0.2126f * rgb.r + 0.7152f * rgb.g + 0.0722f * rgb.b) : rgb;
    };
    double sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) sum += glm::length(seen(a.At(x, y)) - seen(b.At(x, y)));
    return static_cast<float>(sum / (double(a.Width()) * a.Height()));
}

// The picture averaged down to a grid of cells, so pictures of different sizes compare.
std::vector<glm::vec4> Cells(const Image& image, int columns, int rows) {
    std::vector<glm::vec4> cells(static_cast<size_t>(columns * rows), glm::vec4(0));
    std::vector<int> counts(cells.size(), 0);
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x) {
            // Integer division maps each pixel to its cell. In a 150 by 210 picture with 10
            // columns and 14 rows, pixel (149, 209) falls in column 9 and row 13, which is index
            // 139, the last of the 140 cells.
            const size_t i = static_cast<size_t>((y * rows / image.Height()) * columns + x * columns / image.Width());
            const Color32 c = image.At(x, y);
            // Colours are weighted by alpha before they are added, so clear pixels bring no hidden
            // colour into a cell's average.
            cells[i] += glm::vec4(c.R * c.A / 255.0f, c.G * c.A / 255.0f, c.B * c.A / 255.0f, c.A);
            ++counts[i];
        }
    // The picture must be at least as wide and as high as the grid; otherwise some cell would get
    // no pixel and its count here would be zero.
    for (size_t i = 0; i < cells.size(); ++i) cells[i] /= float(counts[i]);
    return cells;
}

TEST_F(FacePictures, EveryPictureIsACardWithClearCornersAndSomethingOnIt) {
    for (FaceStyle style : {FaceStyle::A, FaceStyle::B}) {
        for (int type = 0; type < CardFaceSet::TypeCount; ++type) {
            const Image& face = Face(style, type);
            // At 50 pixels per unit this is a card of 3 by 4.2 world units. The size checks are
            // fatal because the corner positions below depend on them.
            ASSERT_EQ(face.Width(), 150) << Name(style) << type;
            ASSERT_EQ(face.Height(), 210) << Name(style) << type;
            for (auto [x, y] : {std::pair{0, 0}, {149, 0}, {0, 209}, {149, 209}})
                EXPECT_EQ(face.At(x, y).A, 0) << Name(style) << type << " corner " << x << "," << y;
            // Entry 0 is the empty slot: see-through, but marked.
            if (type > 0) {
                EXPECT_EQ(face.At(75, 105).A, 255) << Name(style) << type;
            }
            // Two passes over the green channel: first its mean, then the mean distance from it. A
            // single flat colour gives 0; half the pixels at 100 and half at 120 give 10, which
            // passes.
            double mean = 0, spread = 0;
            for (int y = 0; y < face.Height(); ++y)
                for (int x = 0; x < face.Width(); ++x) mean += face.At(x, y).G;
            mean /= face.Width() * face.Height();
            for (int y = 0; y < face.Height(); ++y)
                for (int x = 0; x < face.Width(); ++x) spread += std::abs(face.At(x, y).G - mean);
            EXPECT_GT(spread / (face.Width() * face.Height()), 8.0) << Name(style) << type << " is nearly plain";
        }
    }
}

TEST_F(FacePictures, NumberedFacesOfASetAreNeverAlike) {
    for (FaceStyle style : {FaceStyle::A, FaceStyle::B})
        for (int i = 1; i <= 11; ++i)
            for (int j = i + 1; j <= 11; ++j) {
                EXPECT_GT(Difference(Face(style, i), Face(style, j)), 40.0f) << Name(style) << " " << i << " vs " << j;
                // Apart in lightness too, which every kind of colour vision sees.
                EXPECT_GT(Difference(Face(style, i), Face(style, j), true), 12.0f)
                    << Name(style) << " " << i << " vs " << j << " in grey";
            }
}

TEST_F(FacePictures, SpecialFacesDifferFromEveryOtherFace) {
    for (FaceStyle style : {FaceStyle::A, FaceStyle::B})
        for (int special = 12; special <= 16; ++special)
            for (int other = 0; other < CardFaceSet::TypeCount; ++other)
                if (other != special) {
                    EXPECT_GT(Difference(Face(style, special), Face(style, other)), 40.0f)
                        << Name(style) << " " << special << " vs " << other;
                }
}

TEST_F(FacePictures, TheTwoSetsLookDifferentForEveryPicture) {
    for (int type = 0; type < CardFaceSet::TypeCount; ++type)
        EXPECT_GT(Difference(Face(FaceStyle::A, type), Face(FaceStyle::B, type)), 30.0f) << type;
    EXPECT_GT(Difference(A->CardBack()->Pixels(), B->CardBack()->Pixels()), 30.0f);
}

TEST_F(FacePictures, TheBombLeavesItsCounterDiscClearAndLight) {
    for (FaceStyle style : {FaceStyle::A, FaceStyle::B}) {
        const Image& bomb = Face(style, 14);
        const glm::vec2 centre = glm::vec2(FaceLayout::BombCounterX, FaceLayout::BombCounterY) * Scale;
        // Only the inner 85 percent of the radius is checked, which leaves the disc's rim out of
        // the comparison.
        const float reach = 0.85f * FaceLayout::BombCounterRadius * Scale;
        const Color32 middle = bomb.At(int(centre.x), int(centre.y));
        EXPECT_GT(FacePalette::Luminance(middle), 0.7f) << Name(style);
        for (int y = int(centre.y - reach); y <= int(centre.y + reach); ++y)
            for (int x = int(centre.x - reach); x <= int(centre.x + reach); ++x) {
                // The loops cover the square around the disc, and this skips its corners. Adding
                // 0.5 measures from the middle of the pixel, not from its top-left corner.
                if (glm::length(glm::vec2(x + 0.5f, y + 0.5f) - centre) > reach) continue;
                EXPECT_LT(glm::length(Rgb(bomb.At(x, y)) - Rgb(middle)), 3.0f) << Name(style) << " at " << x << "," << y;
            }
    }
}

TEST_F(FacePictures, CountingCardsKeepTheirNumberAndGainEdgeAndBadges) {
    for (FaceStyle style : {FaceStyle::A, FaceStyle::B}) {
        const Image& plain = Face(style, 7);
        const Image& up = Set(style).CounterFace(7, CounterDirection::Ascending)->Pixels();
        const Image& down = Set(style).CounterFace(7, CounterDirection::Descending)->Pixels();
        // The middle with the numeral is untouched ...
        for (int y = 70; y < 140; ++y)
            for (int x = 40; x < 110; ++x) ASSERT_EQ(Rgb(up.At(x, y)), Rgb(plain.At(x, y))) << Name(style);
        // ... the edge and the top-right badge are new, and the two directions differ there.
        EXPECT_GT(glm::length(Rgb(up.At(2, 105)) - Rgb(plain.At(2, 105))), 40.0f) << Name(style);
        // The badge's point lies as far in from the right edge as from the top. The colours are
        // sampled eight pixels above it.
        const int bx = int((FaceLayout::Width - FaceLayout::CornerInset) * Scale), by = int(FaceLayout::CornerInset * Scale);
        EXPECT_GT(glm::length(Rgb(up.At(bx, by - 8)) - Rgb(down.At(bx, by - 8))), 40.0f) << Name(style);
        // The mean runs over the whole picture, and the middle checked above is the same in both,
        // so the limit is far lower than between two different faces.
        EXPECT_GT(Difference(up, down), 5.0f) << Name(style);
    }
}

TEST_F(FacePictures, IceLetsTheFaceShowThroughAndASecondLayerShows) {
    const Image& below = A->IceBelow()->Pixels();
    const Image& above = A->IceAbove()->Pixels();
    // The ice has to be clear in the corner like the card itself, or it would show outside the
    // card's outline.
    EXPECT_EQ(below.At(0, 0).A, 0);
    for (const Image* ice : {&below, &above}) {
        // The bounds are out of 255: enough alpha for the ice to be noticed, little enough for the
        // face to be seen through it.
        EXPECT_GT(ice->At(75, 105).A, 15);
        EXPECT_LT(ice->At(75, 105).A, 150);
    }
    // Over a face, one layer and two layers are told apart at a glance.
    for (FaceStyle style : {FaceStyle::A, FaceStyle::B}) {
        // Both are copies, so painting ice on them leaves the shared set as it was for the other
        // tests.
        Image frozen = Face(style, 3), doubly = Face(style, 3);
        engine::Raster(frozen).Blit(below, {0, 0}, {150, 210});
        engine::Raster raster(doubly);
        raster.Blit(below, {0, 0}, {150, 210});
        raster.Blit(above, {0, 0}, {150, 210});
        EXPECT_GT(Difference(frozen, Face(style, 3)), 15.0f) << Name(style);
        EXPECT_GT(Difference(doubly, frozen), 15.0f) << Name(style);
    }
}

TEST_F(FacePictures, GlowIsAnEvenHaloAroundTheCard) {
    const Image& glow = A->Glow()->Pixels();
    const int w = glow.Width(), h = glow.Height();
    // The glow picture is larger than the card, with this many pixels of halo on each side.
    const int margin = static_cast<int>(FaceLayout::GlowMargin * Scale);
    EXPECT_EQ(glow.At(0, 0).A, 0);
    // The two samples mirror each other. With a width of 100 and a margin of 10 they are at x = 7
    // and x = 92, each seven pixels from its own edge.
    const Color32 left = glow.At(margin - 3, h / 2), right = glow.At(w - margin + 2, h / 2);
    const Color32 top = glow.At(w / 2, margin - 3);
    EXPECT_GT(left.A, 60);
    EXPECT_NEAR(left.A, right.A, 3);
    EXPECT_NEAR(left.A, top.A, 3);
    EXPECT_GT(left.R, 200);  // yellow
    EXPECT_GT(left.G, 150);
    EXPECT_LT(left.B, 120);
}

TEST_F(FacePictures, ASmallerSetIsTheSamePictureAtThatSize) {
    // Every size in a painting follows the scale, or a small set would not match a large one.
    const CardFaceSet large(FaceStyle::B, 100), largeA(FaceStyle::A, 100);
    for (int type : {0, 4, 10, 11, 13, 14}) {
        for (const auto& [small, big] : {std::pair{B.get(), &large}, std::pair{A.get(), &largeA}}) {
            // The same 10 by 14 grid is laid over both sizes, so a cell covers the same part of
            // the card in each: 15 by 15 pixels in the small picture.
            const auto a = Cells(small->Face(type).Texture->Pixels(), 10, 14);
            const auto b = Cells(big->Face(type).Texture->Pixels(), 10, 14);
            float worst = 0;
            // Takes the worst cell instead of the mean, so that one detail out of place or out of
            // scale is not averaged away by the cells that match.
            for (size_t i = 0; i < a.size(); ++i) worst = std::max(worst, glm::length(a[i] - b[i]));
            EXPECT_LT(worst, 30.0f) << Name(small->Style()) << " type " << type;
        }
    }
}

}  // namespace
