// The shipped levels look different from one another and bring their special cards in gently:
// no two share more than half of their card positions, the layouts come from many families,
// and each kind of special card first appears alone on its level before levels combine and
// pile them up.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "CaseName.h"
#include "content/judge/CurveChecks.h"
#include "tools/levels/LevelBlueprint.h"
#include "tools/levels/LayoutVariety.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelReport.h"

using namespace LevelTools;

namespace {

// Levels are numbered from 1 to this count without gaps, so it sets both the files to read and the
// keys the family list must hold.
constexpr int LevelCount = 55;

std::string SavedLevels() { return std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/"; }

// The files are read on the first call and the tests then share one map. A file that cannot be
// read leaves its number out instead of stopping here, so a test that needs the full set has to
// check the size itself. The map is ordered by level number, which the search for a kind's first
// level depends on.
const std::map<int, LevelRecord>& Shipped() {
    static const std::map<int, LevelRecord> levels = [] {
        std::map<int, LevelRecord> out;
        for (int number = 1; number <= LevelCount; ++number)
            if (std::optional<LevelRecord> level = LevelFile::Read(SavedLevels() + "Level" + std::to_string(number) + ".json"))
                out[number] = *level;
        return out;
    }();
    return levels;
}

CardRecord At(float x, float y) {
    CardRecord card;
    card.InitPos = {x, y, 0.0f};
    return card;
}

// Shared is the expected fraction of the smaller layout's cards that have a match in the other
// layout, from 0 to 1.
struct SharingCase {
    std::string Name;
    std::vector<CardRecord> A, B;
    double Shared;
};

class LayoutSharing : public testing::TestWithParam<SharingCase> {};

}  // namespace

TEST_P(LayoutSharing, CountsThePositionsOfTheSmallerLayoutFoundInTheOther) {
    const SharingCase& c = GetParam();
    EXPECT_DOUBLE_EQ(LayoutVariety::Shared(c.A, c.B), c.Shared);
    // The measure has to be symmetric: swapping the layouts must still divide by the smaller one.
    EXPECT_DOUBLE_EQ(LayoutVariety::Shared(c.B, c.A), c.Shared);
    // The limit is strict, so the case that shares exactly 0.5 is not too alike.
    EXPECT_EQ(LayoutVariety::TooAlike(c.A, c.B), c.Shared > 0.5);
}

// These cases pin the matching distance: 0.25 still matches and 0.26 does not. A move of 0.2 along
// both axes is about 0.28 in a straight line and fails, though each axis alone would pass. In the
// half case one of the two cards is found, giving 1 / 2, however many cards the larger layout has.
// An empty layout gives 0 and not a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Variety, LayoutSharing,
    testing::Values(SharingCase{"the same layout", {At(0, 0), At(3, 1)}, {At(0, 0), At(3, 1)}, 1.0},
                    SharingCase{"moved by a quarter unit", {At(0, 0), At(3, 1)}, {At(0.25f, 0), At(3, 1.25f)}, 1.0},
                    SharingCase{"moved by a little more", {At(0, 0), At(3, 1)}, {At(0.26f, 0), At(3, 1.26f)}, 0.0},
                    SharingCase{"moved along both axes", {At(0, 0)}, {At(0.2f, 0.2f)}, 0.0},
                    SharingCase{"half of the smaller one", {At(0, 0), At(5, 5)}, {At(0, 0), At(9, 9), At(-9, 9), At(7, 1)}, 0.5},
                    SharingCase{"a small layout inside a large one",
                                {At(0, 0), At(2, 0), At(4, 0)},
                                {At(0, 0), At(2, 0), At(4, 0), At(6, 0), At(8, 0)},
                                1.0},
                    SharingCase{"an empty layout", {}, {At(0, 0)}, 0.0}),
    ByCaseName{});

TEST(LevelFilesVarietyTest, NoTwoLevelsShareMoreThanHalfTheirCardPositions) {
    // A missing level would only make fewer pairs to compare, and the loop below would still pass.
    ASSERT_EQ(Shipped().size(), static_cast<size_t>(LevelCount));
    // Taking only a < b visits each pair once and never sets a level against itself: 55 * 54 / 2 =
    // 1485 pairs.
    for (const auto& [a, first] : Shipped())
        for (const auto& [b, second] : Shipped())
            if (a < b) {
                EXPECT_LE(LayoutVariety::Shared(first.Cards, second.Cards), LayoutVariety::MostShared)
                    << "levels " << a << " and " << b;
            }
}

TEST(LevelFilesVarietyTest, LayoutsComeFromAtLeastTwelveFamiliesNoneUsedMoreThanSixTimes) {
    std::ifstream in(SavedLevels() + "LayoutFamilies.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // is_object check then reports as a plain test failure.
    const nlohmann::json families = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(families.is_object());
    std::map<std::string, int> uses;
    for (int number = 1; number <= LevelCount; ++number) {
        const std::string key = std::to_string(number);
        // The key is tested first because indexing a const json object with a key it lacks is
        // undefined.
        ASSERT_TRUE(families.contains(key) && families[key].is_string()) << "level " << number << " has no family";
        // Levels laid out by hand belong to no family, so they neither add to the variety nor
        // count against the limit of six.
        if (families[key] != "by hand") ++uses[families[key].get<std::string>()];
    }
    // The limit of six alone would allow ten families for 55 levels, so twelve is a demand of its
    // own.
    EXPECT_GE(uses.size(), 12u);
    for (const auto& [family, count] : uses) EXPECT_LE(count, 6) << family;
}

namespace {

// The test is a plain function pointer, so only a lambda without captures can be passed.
int Count(const LevelRecord& level, bool (*test)(const CardRecord&)) {
    int n = 0;
    for (const CardRecord& card : level.Cards) n += test(card);
    return n;
}

}  // namespace

// A double-iced card's first level may hold no single-iced one, and the frozen card's first
// level no double ice; hammers come with the ice and are not a kind of their own. Each kind
// comes on the level the designs give it, the easy first level of a band (but for the wild card).
TEST(LevelFilesVarietyTest, EachKindOfSpecialCardFirstComesAloneOnItsLevel) {
    using content::SpecialKind;
    const std::map<SpecialKind, int> intros = {
        {SpecialKind::TableWild, LevelBlueprint::WildIntro}, {SpecialKind::FrozenAndHammer, LevelBlueprint::FrozenIntro},
        {SpecialKind::DoubleIce, LevelBlueprint::DoubleIceIntro}, {SpecialKind::Bomb, LevelBlueprint::BombIntro},
        {SpecialKind::Ascending, LevelBlueprint::AscendingIntro}, {SpecialKind::Descending, LevelBlueprint::DescendingIntro}};
    for (const auto& [kind, intro] : intros) {
        // The map runs in ascending level number, so the first hit is the lowest level holding the
        // kind.
        auto first = std::find_if(Shipped().begin(), Shipped().end(),
                                  [&](const auto& entry) { return content::KindsOf(entry.second).contains(kind); });
        ASSERT_NE(first, Shipped().end()) << "no level has a " << content::NameOf(kind);
        EXPECT_EQ(first->first, intro) << "the first " << content::NameOf(kind);
        // Comparing whole sets means that one further kind on the level is enough to fail.
        EXPECT_EQ(content::KindsOf(first->second), std::set<SpecialKind>{kind})
            << "level " << first->first << " brings the first " << content::NameOf(kind) << " together with another kind";
    }
}

TEST(LevelFilesVarietyTest, LaterLevelsUseTheKindsMoreDenselyAndTogether) {
    // Each flag stays set once some level meets it, so three different levels may satisfy the
    // three checks.
    bool twoBombs = false, threeFrozen = false, bothSteppers = false;
    for (const auto& [number, level] : Shipped()) {
        const LevelReport report = LevelReport::Of(level);
        twoBombs |= report.Bombs >= 2;
        // This counts frozen cards, not layers of ice: a card with a FrozenCount of 2 adds one.
        threeFrozen |= Count(level, [](const CardRecord& c) { return c.FrozenCount > 0; }) >= 3;
        const std::set<content::SpecialKind> kinds = content::KindsOf(level);
        bothSteppers |= kinds.contains(content::SpecialKind::Ascending) && kinds.contains(content::SpecialKind::Descending);
    }
    EXPECT_TRUE(twoBombs);
    EXPECT_TRUE(threeFrozen);
    EXPECT_TRUE(bothSteppers);
}
