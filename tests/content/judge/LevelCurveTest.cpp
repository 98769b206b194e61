/*
 * Checks the statistics gathered from judged plays: rates per level, averages per band of five
 * levels, the text table and the plot. All tests start from one small hand-made curve, in which
 * plays with helpers and plays without are tallied apart.
 */
#include <gtest/gtest.h>

#include "content/judge/LevelCurve.h"
#include "engine/PlatformTempFolder.h"
#include "engine/render/PngFile.h"

namespace {

using content::Autoplay;
using content::LevelCurve;

// Helpers are the deck cards, discards and wild cards together; the moves are fixed.
Autoplay::LevelResult Ended(Autoplay::Outcome end, int deck, int discards = 0, int wild = 0) {
    Autoplay::LevelResult result;
    result.End = end;
    result.Moves = 10;
    result.DeckCards = deck;
    result.Discards = discards;
    result.WildCards = wild;
    return result;
}

// Level 1 won twice with 2 and 4 helpers and lost once; level 2 won once with 9; levels 6 won
// once with none. Without helpers level 1 was won once in two plays.
LevelCurve Measured() {
    LevelCurve curve;
    curve.Levels[1].Add(Ended(Autoplay::Outcome::Won, 1, 1));
    curve.Levels[1].Add(Ended(Autoplay::Outcome::Won, 2, 0, 2));
    // This lost play used 9 helpers. Counted in by mistake, it would raise the average of level 1
    // from 3 to 5.
    curve.Levels[1].Add(Ended(Autoplay::Outcome::DeadEnd, 7, 1, 1));
    curve.Levels[1].AddFree(Ended(Autoplay::Outcome::Won, 3));
    curve.Levels[1].AddFree(Ended(Autoplay::Outcome::Failed, 3));
    curve.Levels[2].Add(Ended(Autoplay::Outcome::Won, 9));
    curve.Levels[2].AddFree(Ended(Autoplay::Outcome::Won, 9));
    curve.Levels[6].Add(Ended(Autoplay::Outcome::Won, 0));
    return curve;
}

TEST(LevelCurveTest, CountsTheHelpersOfTheWinsOnly) {
    const LevelCurve curve = Measured();
    const content::LevelTally& level = curve.Levels.at(1);
    EXPECT_NEAR(level.WinRate(), 200.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(level.FreeWinRate(), 50.0);
    EXPECT_DOUBLE_EQ(level.HelpersPerWin(), 3.0);
    // Two wild cards over two wins.
    EXPECT_DOUBLE_EQ(level.PerWin(level.WildOnWins), 1.0);
}

TEST(LevelCurveTest, AveragesTheLevelsOfEachBandOfFive) {
    const auto bands = Measured().BandAverages();
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands.at(0).First, 1);
    EXPECT_EQ(bands.at(0).Last, 5);
    // The mean of 50% for level 1 and 100% for level 2.
    EXPECT_DOUBLE_EQ(bands.at(0).FreeWinRate, 75.0);
    // Each level weighs the same however often it was won: (3 + 9) / 2 = 6, whereas averaging over
    // the three wins would give 5.
    EXPECT_DOUBLE_EQ(bands.at(0).HelpersPerWin, 6.0);
    EXPECT_EQ(bands.at(1).First, 6);
    EXPECT_DOUBLE_EQ(bands.at(1).HelpersPerWin, 0.0);
}

TEST(LevelCurveTest, TheTableMarksALevelBelowItsBar) {
    const std::string table = Measured().Table({{1, 90}, {2, 90}});
    // Matches the row with its spacing, so a change of column widths has to be made here too.
    EXPECT_NE(table.find("    1    3    2      0       1     0   66.7   90   50.0"), std::string::npos) << table;
    EXPECT_NE(table.find("below its bar"), std::string::npos);
    // The first and the last match are the same, so the text occurs once.
    EXPECT_EQ(table.find("below its bar"), table.rfind("below its bar")) << "only level 1 is below";
}

TEST(LevelCurveTest, DrawsThePlotAsAPicture) {
    PlatformTempFolder folder;
    // The picture is loaded back to show that the file can be read; what it draws is not compared.
    ASSERT_TRUE(Measured().SavePlot(folder / "curve.png"));
    const engine::Image picture = engine::PngFile::Load(folder / "curve.png");
    EXPECT_GT(picture.Width(), 0);
    EXPECT_GT(picture.Height(), 0);
}

}  // namespace
