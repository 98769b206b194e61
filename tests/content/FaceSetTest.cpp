/*
 * Checks the card pictures of both face styles: their sizes, when they are drawn, how counter
 * faces are shared and what bad arguments fall back to. The parameterised tests run once for each
 * style, while the plain tests at the end fix a style and provoke errors. Textures are compared by
 * size or by pointer, and asking one for its pixels is what draws it, so tests of the undrawn
 * state look before they ask. Complaints are counted through a log sink that lives as long as its
 * collector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceLayout.h"
#include "engine/platform/Log.h"

namespace {

using content::CardFaceSet;
using content::CounterDirection;
using content::FaceLayout;
using content::FaceStyle;

// Collects warning and error lines while it lives.
class LogLines {
public:
    LogLines() {
        _sink = engine::Log::AddSink([this](engine::Log::Level level, const std::string& line) {
            if (level != engine::Log::Level::Info) Lines.push_back(line);
        });
    }
    // The sink captured this, so it has to go before Lines is destroyed; a destructor body runs
    // before the members are torn down.
    ~LogLines() { engine::Log::RemoveSink(_sink); }
    std::vector<std::string> Lines;

private:
    int _sink;
};

class FaceSet : public ::testing::TestWithParam<FaceStyle> {};

TEST_P(FaceSet, CatalogueHasOneFacePerTypeWithItsSprite) {
    const CardFaceSet set(GetParam());
    // Stops the test on a wrong size, because the loop indexes the vector by type.
    ASSERT_EQ(set.Faces().size(), 17u);
    for (int type = 0; type < CardFaceSet::TypeCount; ++type) {
        const content::CardFace& face = set.Faces()[static_cast<size_t>(type)];
        EXPECT_EQ(face.TypeID, type);
        ASSERT_TRUE(face.Texture) << type;
        EXPECT_EQ(face.FrontSprite.Source, face.Texture) << type;
        EXPECT_EQ(face.FrontSprite.Region, glm::vec4(0, 0, 1, 1));
        // A sprite of the face is exactly a card: 3.0 x 4.2 world units.
        EXPECT_FLOAT_EQ(face.Texture->Width() / face.FrontSprite.PixelsPerUnit, 3.0f) << type;
        EXPECT_FLOAT_EQ(face.Texture->Height() / face.FrontSprite.PixelsPerUnit, 4.2f) << type;
        // Comparing addresses shows that Face returns the catalogue entry itself, not a copy.
        EXPECT_EQ(&set.Face(type), &face);
    }
    // 3.0 x 4.2 units at the default 100 pixels a unit.
    for (const engine::TexturePtr& texture : {set.CardBack(), set.IceBelow(), set.IceAbove()}) {
        EXPECT_EQ(texture->Width(), 300);
        EXPECT_EQ(texture->Height(), 420);
    }
    EXPECT_EQ(set.Glow()->Width(), FaceLayout::GlowWidth);
    EXPECT_EQ(set.Glow()->Height(), FaceLayout::GlowHeight);
    EXPECT_NE(set.CounterBadge(CounterDirection::Ascending), set.CounterBadge(CounterDirection::Descending));
}

TEST_P(FaceSet, DrawsNothingUntilAPictureIsFirstWanted) {
    const CardFaceSet set(GetParam());
    // The sizes checked above are known without drawing, so a whole set costs no pixel work until
    // a picture is used.
    for (const auto& face : set.Faces()) EXPECT_FALSE(face.Texture->IsDrawn()) << face.TypeID;
    for (const engine::TexturePtr& texture : {set.CardBack(), set.IceBelow(), set.IceAbove(), set.Glow()})
        EXPECT_FALSE(texture->IsDrawn()) << texture->Name;

    const engine::TexturePtr& two = set.Face(1).Texture;
    const engine::Image& pixels = two->Pixels();
    EXPECT_TRUE(two->IsDrawn());
    EXPECT_EQ(pixels.Width(), two->Width());
    EXPECT_EQ(pixels.Height(), two->Height());
    EXPECT_EQ(&two->Pixels(), &pixels);  // drawn once
    // Drawing one face must leave its neighbours undrawn.
    EXPECT_FALSE(set.Face(2).Texture->IsDrawn());
}

TEST_P(FaceSet, CounterFacesAreMadeOncePerTypeAndDirection) {
    const CardFaceSet set(GetParam());
    const engine::TexturePtr up = set.CounterFace(5, CounterDirection::Ascending);
    EXPECT_EQ(set.CounterFace(5, CounterDirection::Ascending), up);
    EXPECT_NE(set.CounterFace(5, CounterDirection::Descending), up);
    EXPECT_NE(set.CounterFace(6, CounterDirection::Ascending), up);
    // A copied set hands out the texture already made for the first one.
    const CardFaceSet copy = set;
    EXPECT_EQ(copy.CounterFace(5, CounterDirection::Ascending), up);
    EXPECT_FALSE(up->IsDrawn());
    EXPECT_EQ(up->Pixels().Width(), set.Face(5).Texture->Width());
}

INSTANTIATE_TEST_SUITE_P(Styles, FaceSet, ::testing::Values(FaceStyle::A, FaceStyle::B),
                         [](const auto& info) { return info.param == FaceStyle::A ? "A" : "B"; });

TEST(FaceSetLookup, UnknownTypesAreLoggedAndAnsweredSafely) {
    const CardFaceSet set(FaceStyle::A);
    LogLines log;
    // -1 and 17 lie just outside the valid types 0 to 16.
    EXPECT_EQ(&set.Face(-1), &set.Face(0));
    EXPECT_EQ(&set.Face(17), &set.Face(0));
    // Types 0 and 12 have no counter face, so the direction picks the answer: 15 for ascending, 16
    // for descending. Each of the four bad lookups logs one line.
    EXPECT_EQ(set.CounterFace(0, CounterDirection::Ascending), set.Face(15).Texture);
    EXPECT_EQ(set.CounterFace(12, CounterDirection::Descending), set.Face(16).Texture);
    EXPECT_EQ(log.Lines.size(), 4u);
}

TEST(FaceSetSize, PicturesFollowThePixelsAWorldUnit) {
    const CardFaceSet small(FaceStyle::B, 37);
    // 3.0 x 37 is 111, and 4.2 x 37 is 155.4, which becomes 155.
    EXPECT_EQ(small.Face(4).Texture->Width(), 111);
    EXPECT_EQ(small.Face(4).Texture->Height(), 155);
    EXPECT_FLOAT_EQ(small.Face(4).FrontSprite.PixelsPerUnit, 37.0f);
    EXPECT_EQ(small.Face(4).Texture->Pixels().Width(), 111);
    EXPECT_EQ(small.Glow()->Width(), static_cast<int>(std::lround(FaceLayout::GlowWidth * 0.37f)));

    // Zero, negative, too large and not a number. NaN makes every ordered comparison false, so a
    // test for "too small or too large" alone would let it through.
    for (float wrong : {0.0f, -5.0f, 2000.0f, std::nanf("")}) {
        // The collector must exist before the set, whose constructor does the complaining.
        LogLines log;
        const CardFaceSet set(FaceStyle::A, wrong);
        EXPECT_EQ(set.PixelsPerWorldUnit(), CardFaceSet::DefaultPixelsPerWorldUnit);
        EXPECT_EQ(set.Face(1).Texture->Width(), 300);
        EXPECT_EQ(log.Lines.size(), 1u) << wrong;
    }
}

}  // namespace
