// What the editor's Play and Judge stand on: a throwaway copy of the assets that differs in the
// edited level only, and the judge's plays read back from its child processes.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "content/editor/JudgeRun.h"
#include "content/editor/ThrowawayAssets.h"
#include "engine/PlatformTempFolder.h"
#include "engine/platform/AtomicFile.h"
#include "game/cards/LevelFile.h"

namespace {

namespace fs = std::filesystem;
using LevelEditors::SavingSystem::CardData;
using LevelEditors::SavingSystem::LevelData;

// Compares the shipped level's bytes before and after, while a copy is made, read and thrown away
// in between.
TEST(ThrowawayAssetsTest, HoldsTheEditedLevelAndLeavesTheRealFolderAlone) {
    const std::string shipped = std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/Level9.json";
    const std::optional<std::string> before = engine::AtomicFile::ReadWhole(shipped);
    CardData card;
    card.TypeID = 3;
    // The level is given index 0 on purpose: the copy must read back with index 9, the number
    // passed to Make, while the deck size of 4 stays.
    const LevelData edited(0, 4, {card});
    // Declared outside the block so that the path is still known after its owner is destroyed.
    std::string root;
    {
        content::ThrowawayAssets tryout;
        ASSERT_TRUE(tryout.Make(PARLOUR_ASSETS_DIR, 9, edited));
        root = fs::path(tryout.AssetsDir()).parent_path().string();
        EXPECT_TRUE(fs::is_directory(tryout.DataDir()));
        EXPECT_TRUE(fs::is_empty(tryout.DataDir()));
        const std::optional<LevelData> read = LevelEditors::SavingSystem::LevelFile::Read(tryout.AssetsDir() + "/SavedLevels/Level9.json");
        ASSERT_TRUE(read);
        EXPECT_EQ(read->LevelIndex, 9);
        EXPECT_EQ(read->DeckSize, 4);
        // A level that was not edited must have the same bytes in the copy.
        EXPECT_EQ(engine::AtomicFile::ReadWhole(tryout.AssetsDir() + "/SavedLevels/Level8.json"),
                  engine::AtomicFile::ReadWhole(std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/Level8.json"));
        EXPECT_TRUE(fs::exists(tryout.AssetsDir() + "/Rooms"));
    }
    EXPECT_FALSE(fs::exists(root)) << "the copy goes with its owner";
    EXPECT_EQ(engine::AtomicFile::ReadWhole(shipped), before);
    // Clearing away the copy must not reach the real rooms.
    EXPECT_TRUE(fs::exists(std::string(PARLOUR_ASSETS_DIR) + "/Rooms"));
}

// A stand-in judge: answers each play with a line of its own making, the way the judge does.
std::string FakeJudge(const PlatformTempFolder& folder) {
    // In the script $2 is the level and $4 the seed. Seed 7 exits without a line, even seeds win,
    // and the moves equal the seed, so every total can be worked out by hand.
    const std::string path = folder / "judge";
    // The stream is a temporary and closes at the end of this statement. A file still open for
    // writing could not be started as a program on Linux.
    std::ofstream(path) << "#!/bin/sh\n"
                           "# arguments: --play N --seed S --assets DIR\n"
                           "if [ \"$4\" = 7 ]; then exit 1; fi\n"
                           "if [ $(( $4 % 2 )) = 0 ]; then end=won; else end=failed; fi\n"
                           "echo \"level $2 seed $4 $end moves=$4 deck=1 discards=0 wild=2\"\n";
    chmod(path.c_str(), 0755);
    return path;
}

TEST(JudgeRunTest, TalliesEveryPlayAndCountsThoseThatGaveNoResult) {
    PlatformTempFolder folder;
    content::JudgeRun judge(FakeJudge(folder), 12, folder.Path());
    EXPECT_EQ(judge.Progress(), 0.0f);
    // Poll returns true while there is more to wait for; the limit keeps a judge that never
    // finishes from hanging the test.
    for (int polls = 0; judge.Poll() && polls < 100000; ++polls) {
    }
    EXPECT_EQ(judge.Progress(), 1.0f);
    const content::JudgeRun::Summary tally = judge.Tally();
    EXPECT_EQ(tally.Plays, content::JudgeRun::Seeds - 1);
    EXPECT_EQ(tally.Missing, 1);
    // Of the seeds 1 to 20 the ten even ones win.
    EXPECT_EQ(tally.Wins, 10);
    // Whole-number division: 1000 / 19 gives 52.
    EXPECT_EQ(tally.WinRate(), 100 * 10 / 19);
    // The seeds 1 to 20 add up to 210; without the silent seed 7 that leaves 203 moves over 19
    // plays, about 10.68.
    EXPECT_DOUBLE_EQ(tally.Moves, (210.0 - 7.0) / 19.0);
    EXPECT_DOUBLE_EQ(tally.DeckCards, 1.0);
    EXPECT_DOUBLE_EQ(tally.WildCards, 2.0);
}

// A program that cannot be started must count as a missing play for every seed, and polling must
// still come to an end.
TEST(JudgeRunTest, AJudgeThatCannotStartGivesNoPlaysAndEnds) {
    content::JudgeRun judge("/no/such/judge", 3, "/tmp");
    for (int polls = 0; judge.Poll() && polls < 100000; ++polls) {
    }
    EXPECT_EQ(judge.Tally().Plays, 0);
    EXPECT_EQ(judge.Tally().Missing, content::JudgeRun::Seeds);
}

}  // namespace
