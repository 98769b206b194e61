// The sensible players win the shipped levels: every load of a level whose table values are
// all written in the file, and most loads of a level with values drawn at load. A few loads
// each keep this quick; levelcheck plays two hundred.
#include <string>

#include <gtest/gtest.h>

#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelReport.h"
#include "tools/levels/LevelTrial.h"

using namespace LevelTools;

namespace {

class WinnableLevel : public testing::TestWithParam<int> {};

}  // namespace

TEST_P(WinnableLevel, TheSensiblePlayersWinIt) {
    const int number = GetParam();
    const std::optional<LevelRecord> level =
        LevelFile::Read(std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/Level" + std::to_string(number) + ".json");
    ASSERT_TRUE(level);
    const bool fixed = LevelReport::Of(*level).FixedValues();
    const int seeds = fixed ? 5 : 10;
    for (int depth : {1, 2}) {
        const LevelTrial::Summary summary = LevelTrial::PlaySeeds(*level, TableHelpers::ForLevel(number), 1, seeds, 1, depth);
        EXPECT_GE(summary.Wins, fixed ? seeds : seeds - 2) << "looking " << depth << " moves ahead";
        EXPECT_EQ(summary.Bombed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WinnableLevel, testing::Range(1, 56),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
