/*
 * Checks the judge that plays level files with the bot and reports how they ended. Some tests play
 * for real, on the shipped levels or on a level written into a temporary assets folder; others
 * only turn runs and arrivals into lines and back, the form in which results are passed on as
 * text. The stock table sets how many wild cards and discards a player holds on reaching a level,
 * and its cases show what becomes of absent or malformed entries.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "CaseName.h"
#include "content/judge/LevelJudge.h"
#include "engine/PlatformTempFolder.h"

namespace {

using content::Autoplay;
using content::LevelJudge;

// The first shipped level is one pile whose cards all merge into one slot: every play wins it.
TEST(LevelJudgeTest, PlaysALevelFileInTheGameAndTellsHowItEnded) {
    const std::optional<LevelJudge::Run> run = LevelJudge::Play(1, 3);
    ASSERT_TRUE(run);
    EXPECT_EQ(run->LevelFile, 1);
    EXPECT_EQ(run->Seed, 3u);
    EXPECT_EQ(run->Result.End, Autoplay::Outcome::Won);
    EXPECT_GT(run->Result.Moves, 0);
}

TEST(LevelJudgeTest, ARunsLineReadsBackAsTheSameRun) {
    LevelJudge::Run run{44, 17, {}};
    // The fourth value, 0, has no place in the line, so the runs are compared through their lines
    // and not field by field.
    run.Result = {44, Autoplay::Outcome::DeadEnd, 61, 0, 9, 1, 2};
    const std::optional<LevelJudge::Run> read = LevelJudge::ParseLine(LevelJudge::Line(run));
    ASSERT_TRUE(read);
    EXPECT_EQ(LevelJudge::Line(*read), "level 44 seed 17 deadend moves=61 deck=9 discards=1 wild=2");
    // An unknown word for the outcome makes the whole line unreadable; it is not replaced by a
    // default.
    EXPECT_FALSE(LevelJudge::ParseLine("level 44 seed 17 lost moves=61 deck=9 discards=1 wild=2"));
    EXPECT_FALSE(LevelJudge::ParseLine("won 1 of 1"));
}

TEST(LevelJudgeTest, AnArrivalsLineReadsBackAsTheSameArrival) {
    const LevelJudge::Arrival arrival{23, {4, 1}};
    const std::optional<LevelJudge::Arrival> read = LevelJudge::ParseArrival(LevelJudge::Line(arrival));
    ASSERT_TRUE(read);
    EXPECT_EQ(LevelJudge::Line(arrival), "arrival level 23 wild=4 discards=1");
    EXPECT_EQ(read->LevelFile, 23);
    EXPECT_EQ(read->Held, arrival.Held);
    // A negative count is refused here, while the stock table below reads one as 0.
    EXPECT_FALSE(LevelJudge::ParseArrival("arrival level 23 wild=-1 discards=1"));
}

// The generator measures the stock a level is designed against with chains that stop on
// reaching it; a chain that goes on must have brought the same stock there.
TEST(LevelJudgeTest, AChainThatStopsOnReachingALevelBringsTheStockOfOneThatGoesOn) {
    const std::vector<LevelJudge::Arrival> stopped = LevelJudge::Chain(2, "", 12);
    const std::vector<LevelJudge::Arrival> longer = LevelJudge::Chain(2, "", 20);
    ASSERT_FALSE(stopped.empty());
    // Keeps the index into the longer chain within its range in the loop below.
    ASSERT_GT(longer.size(), stopped.size());
    EXPECT_EQ(stopped.back().LevelFile, 12);
    for (size_t k = 0; k < stopped.size(); ++k) {
        EXPECT_EQ(stopped[k].LevelFile, longer[k].LevelFile);
        EXPECT_EQ(stopped[k].Held, longer[k].Held) << "on reaching level " << stopped[k].LevelFile;
    }
}

// A folder of assets with a stock table of the case's text and the game's rooms.
class JudgeAssets {
public:
    explicit JudgeAssets(const std::string& stockTable) {
        // Made first because opening a file for writing does not create its folder.
        std::filesystem::create_directories(_folder / "SavedLevels");
        // The rooms are linked and not copied, so nothing may be written below this path.
        std::filesystem::create_symlink(std::string(PARLOUR_ASSETS_DIR) + "/Rooms", _folder / "Rooms");
        // With an empty text no file is written at all, which is the case of a missing table.
        if (!stockTable.empty()) std::ofstream(_folder / LevelJudge::StockFile) << stockTable;
    }
    const std::string& Path() const { return _folder.Path(); }
    // Must be called before the level is played, as the folder starts without any level files.
    void Level(int number, const std::string& text) const {
        std::ofstream(_folder / ("SavedLevels/Level" + std::to_string(number) + ".json")) << text;
    }

private:
    PlatformTempFolder _folder;
};

struct StockCase {
    std::string Name;
    std::string Table;
    int Level;
    // Wild cards first, then discards.
    LevelJudge::Stock Expected;
};

class StockTable : public testing::TestWithParam<StockCase> {};

TEST_P(StockTable, GivesThePlayerTheStockOfTheLevelOrNothing) {
    const JudgeAssets assets(GetParam().Table);
    EXPECT_EQ(LevelJudge::StockAt(GetParam().Level, assets.Path()), GetParam().Expected);
}

// A bad entry costs only its own count: with WildCards at -4 and Discards at 2 the player still
// gets the 2 discards. A missing table, or one of the wrong shape, gives nothing and does not
// fail.
INSTANTIATE_TEST_SUITE_P(
    Judge, StockTable,
    testing::Values(StockCase{"the level named", R"({"7": {"WildCards": 3, "Discards": 1}})", 7, {3, 1}},
                    StockCase{"a level not named", R"({"7": {"WildCards": 3, "Discards": 1}})", 8, {0, 0}},
                    StockCase{"no table", "", 7, {0, 0}},
                    StockCase{"a table that is no object", "[1, 2]", 7, {0, 0}},
                    StockCase{"a count missing", R"({"7": {"Discards": 2}})", 7, {0, 2}},
                    StockCase{"a negative count", R"({"7": {"WildCards": -4, "Discards": 2}})", 7, {0, 2}},
                    StockCase{"a count that is no number", R"({"7": {"WildCards": "many", "Discards": 2}})", 7, {0, 2}}),
    ByCaseName{});

// Five open cards of five values and four hand slots, no deck: only the player's one discard
// makes room for the fifth card.
TEST(LevelJudgeTest, WithTheHelpersForbiddenTheBotEndsWhereOnlyADiscardWouldHelp) {
    const JudgeAssets assets(R"({"20": {"WildCards": 0, "Discards": 1}})");
    std::string cards;
    // Places the types 1 to 5 at x = -7, -3.5, 0, 3.5 and 7 on one layer, so no card covers
    // another and no two can merge.
    for (int k = 0; k < 5; ++k)
        cards += std::string(k ? "," : "") + R"({"TypeID": )" + std::to_string(k + 1) + R"(, "LayerZ": 0, "InitPos": {"x": )" +
                 std::to_string(-7 + 3.5 * k) + R"(, "y": 6, "z": 0}})";
    assets.Level(20, R"({"LevelIndex": 20, "DeckSize": 0, "Cards": [)" + cards + "]}");
    // Both plays share level, seed and assets, so only the permission to use helpers can make them
    // end differently.
    const auto allowed = LevelJudge::Play(20, 1, assets.Path(), LevelJudge::Helpers::Allowed);
    const auto forbidden = LevelJudge::Play(20, 1, assets.Path(), LevelJudge::Helpers::Forbidden);
    // Both results are optional and are dereferenced below.
    ASSERT_TRUE(allowed && forbidden);
    EXPECT_EQ(allowed->Result.End, Autoplay::Outcome::Won);
    EXPECT_EQ(allowed->Result.Discards, 1);
    EXPECT_EQ(forbidden->Result.End, Autoplay::Outcome::DeadEnd);
    // The stock still holds one discard, so the bot stops because it may not use it, not because
    // it has none.
    EXPECT_EQ(forbidden->Result.Discards, 0);
}

}  // namespace
