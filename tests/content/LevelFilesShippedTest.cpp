// The 55 level files the game ships: each one readable by the game, in range, laid out
// cleanly, and opening the game the way its first levels must.
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tools/levels/CoverMap.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelReport.h"
#include "tools/levels/LevelRules.h"

using namespace LevelTools;

namespace {

constexpr int LevelCount = 55;

std::string PathOf(int number) { return std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/Level" + std::to_string(number) + ".json"; }

// A file that cannot be opened gives an empty text, which then fails to parse in the test that
// uses it.
std::string TextOf(int number) {
    std::ifstream in(PathOf(number));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Needs ordered_json, which keeps the keys as they stand in the file; the plain json type would
// sort them and hide a wrong order.
std::vector<std::string> KeysOf(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

class ShippedLevel : public testing::TestWithParam<int> {
protected:
    int Number() const { return GetParam(); }
    // A failed read is recorded as a test failure, and the caller goes on with an empty record
    // instead of looking into an empty optional.
    LevelRecord Level() const {
        std::optional<LevelRecord> level = LevelFile::Read(PathOf(Number()));
        EXPECT_TRUE(level);
        return level.value_or(LevelRecord{});
    }
};

}  // namespace

TEST_P(ShippedLevel, HoldsExactlyTheRecordKeysInOrder) {
    // The false turns exceptions off, so bad JSON comes back as a discarded value and the next
    // line can name the file.
    const nlohmann::ordered_json root = nlohmann::ordered_json::parse(TextOf(Number()), nullptr, false);
    ASSERT_FALSE(root.is_discarded()) << PathOf(Number());
    // Stricter than LevelFile::Parse, which forgives missing and unknown keys: here a missing,
    // extra or moved key fails.
    EXPECT_EQ(KeysOf(root), (std::vector<std::string>{"LevelIndex", "DeckSize", "Cards"}));
    EXPECT_TRUE(root["LevelIndex"].is_number_integer());
    EXPECT_TRUE(root["DeckSize"].is_number_integer());
    ASSERT_TRUE(root["Cards"].is_array());
    ASSERT_FALSE(root["Cards"].empty());
    const std::vector<std::string> cardKeys = {"TypeID",     "LayerZ",      "InitPos",       "InitRot",
                                               "IsEditorInstantiated", "IsWildCard", "FrozenCount", "RemainingMoves"};
    for (const nlohmann::ordered_json& card : root["Cards"]) {
        // Must stop on a mismatch: the lookups below are on a const object, where operator[] needs
        // the key to exist.
        ASSERT_EQ(KeysOf(card), cardKeys);
        for (const char* key : {"TypeID", "LayerZ", "FrozenCount", "RemainingMoves"}) EXPECT_TRUE(card[key].is_number_integer());
        for (const char* key : {"IsEditorInstantiated", "IsWildCard"}) EXPECT_TRUE(card[key].is_boolean());
        for (const char* key : {"InitPos", "InitRot"}) {
            ASSERT_EQ(KeysOf(card[key]), (std::vector<std::string>{"x", "y", "z"}));
            // Coordinates may be written as 3 or 3.0, while the counts above must be whole numbers
            // without a decimal point.
            for (const char* axis : {"x", "y", "z"}) EXPECT_TRUE(card[key][axis].is_number());
        }
    }
}

TEST_P(ShippedLevel, RecordsAreInRange) {
    const LevelRecord level = Level();
    EXPECT_EQ(level.LevelIndex, Number());
    EXPECT_GE(level.DeckSize, 0);
    for (const CardRecord& card : level.Cards) {
        EXPECT_GE(card.TypeID, 0);
        EXPECT_LE(card.TypeID, 16);
        // A finished 2048 lies within the range of types but may not be dealt.
        EXPECT_NE(card.TypeID, CardType::Complete);
        EXPECT_EQ(card.IsWildCard, card.TypeID == CardType::Wild);
        EXPECT_GE(card.FrozenCount, 0);
        EXPECT_LE(card.FrozenCount, 2);
        // Comparing the two answers checks both directions: a bomb must have moves left, and a
        // card that is no bomb must have none.
        EXPECT_EQ(card.RemainingMoves > 0, card.TypeID == CardType::Bomb);
        EXPECT_GE(card.LayerZ, 0);
        EXPECT_TRUE(TableGeometry::InsideTable(card.InitPos.x, card.InitPos.y)) << card.InitPos.x << ", " << card.InitPos.y;
        // Higher layers have lower z: layer 2 rests at -0.6. The tolerance absorbs rounding in the
        // decimal text.
        EXPECT_NEAR(card.InitPos.z, card.LayerZ * -0.3f, 1e-4f);
        // Cards may turn only in the plane of the table, so z is the one angle allowed to differ
        // from zero.
        EXPECT_EQ(card.InitRot.x, 0.0f);
        EXPECT_EQ(card.InitRot.y, 0.0f);
        EXPECT_LE(std::fabs(card.InitRot.z), TableGeometry::MaxTilt);
    }
}

TEST_P(ShippedLevel, KeepsTheLevelRules) {
    EXPECT_EQ(LevelRules::Check(Level(), Number()), std::vector<std::string>{});
}

TEST_P(ShippedLevel, LaysCardsOverOneAnother) {
    const LevelRecord level = Level();
    const LevelReport report = LevelReport::Of(level);
    EXPECT_GE(report.Layers, 3);
    // Whole-number division: 21 cards give 21 / 2 + 1 = 11, so at most 10 may be open, which is
    // half rounded down.
    EXPECT_LT(report.OpenAtStart, report.Cards / 2 + 1);
}

TEST_P(ShippedLevel, HelpersAndSpecialCardsComeInTheirTime) {
    const LevelRecord level = Level();
    const LevelReport report = LevelReport::Of(level);
    // From is the first level in which a kind of card may appear. Hammers and ice are added up, so
    // either of them alone counts as an arrival.
    const struct {
        const char* What;
        int Count;
        int From;
    } arrivals[] = {
        {"deck cards", level.DeckSize, 5},  {"cards of drawn value", report.Random, 6},
        {"wild cards", report.Wild, 11},    {"hammers and ice", report.Hammers + report.Ice, 15},
        {"ascending and descending cards", report.Steppers, 20}, {"bombs", report.Bombs, 25},
    };
    // This forbids early arrivals only; a level from that number on may still do without the card.
    for (const auto& arrival : arrivals)
        EXPECT_TRUE(Number() >= arrival.From || arrival.Count == 0) << arrival.What << " before level " << arrival.From;
}

// Range leaves out its end, so the + 1 brings in level 55. The names end in Level1 to Level55,
// which lets a single level be picked by a filter.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, testing::Range(1, LevelCount + 1),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

TEST(LevelFilesFirstLevelTest, OpensWithTwoTwosThenAFourThenAnEight) {
    const std::optional<LevelRecord> level = LevelFile::Read(PathOf(1));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->DeckSize, 0);
    for (const CardRecord& card : level->Cards) {
        // Types 1 to 10 are the plain numbers 2 to 1024, so no helpers or special cards appear
        // here.
        EXPECT_GE(card.TypeID, 1);
        EXPECT_LE(card.TypeID, 10);
        EXPECT_EQ(card.FrozenCount, 0);
    }
    // Take away the open cards round by round and see which values turn up.
    const CoverMap covers(level->Cards);
    std::vector<char> gone(level->Cards.size(), 0);
    // One list for each round, with values in the order of the cards in the file. Cards left after
    // the third round are not looked at.
    const std::vector<std::vector<int>> expected = {{2, 2}, {4}, {8}};
    for (const std::vector<int>& values : expected) {
        std::vector<int> open;
        for (int i = 0; i < covers.Count(); ++i) {
            // A card is open when it is still there and each card covering it has gone; one with
            // no covers is open from the start.
            bool free = !gone[i];
            for (int j : covers.CoveredBy(i)) free &= gone[j] != 0;
            if (free) open.push_back(i);
        }
        std::vector<int> shown;
        for (int i : open) shown.push_back(CardType::Value(level->Cards[i].TypeID));
        EXPECT_EQ(shown, values);
        // Marked only after the whole round has been collected. Marking inside the search would
        // let a card further down the list open in the same round as its cover.
        for (int i : open) gone[i] = 1;
    }
}
