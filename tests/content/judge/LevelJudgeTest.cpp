#include <gtest/gtest.h>

#include "content/judge/LevelJudge.h"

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
    run.Result = {44, Autoplay::Outcome::DeadEnd, 61, 0, 9, 1, 2};
    const std::optional<LevelJudge::Run> read = LevelJudge::ParseLine(LevelJudge::Line(run));
    ASSERT_TRUE(read);
    EXPECT_EQ(LevelJudge::Line(*read), "level 44 seed 17 deadend moves=61 deck=9 discards=1 wild=2");
    EXPECT_FALSE(LevelJudge::ParseLine("level 44 seed 17 lost moves=61 deck=9 discards=1 wild=2"));
    EXPECT_FALSE(LevelJudge::ParseLine("won 1 of 1"));
}

}  // namespace
