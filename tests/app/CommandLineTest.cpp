/*
 * Runs the real game binary through the shell and judges it by its exit code, its combined output
 * and the folders it leaves. A table of bad command lines goes through one parameterised test,
 * which expects exit code 2 and a single line of explanation. The other tests cover runs that must
 * succeed and a data folder without write permission.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/GameRun.h"
#include "engine/PlatformTempFolder.h"

namespace {

using Outcome = GameRun;

// Starts the game with these arguments and waits for it.
Outcome Start(const std::string& arguments) { return GameRun::Of(HeadlessEnvironment + PARLOUR_BINARY + " " + arguments); }

class CommandLineTest : public ::testing::Test {
protected:
    // googletest makes a new fixture object for each test, so cases do not share this object or
    // the files written through it.
    PlatformTempFolder Folder;
    std::string Data() const { return "--headless --data-dir " + Folder / "data"; }
};

struct RefusedCase {
    const char* Name;
    std::string Arguments;
    // A part of the expected message, searched for in the output, so the wording around it may
    // vary.
    std::string Line;
};

class RefusedCommandLines : public CommandLineTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCommandLines, EndTheRunWithCode2AndOneLineSayingWhy) {
    std::string arguments = GetParam().Arguments;
    // The table is built before the fixture's folder exists, so its rows say TEMP and the real
    // path is filled in here. "TEMP/a-file" then names the file written just below.
    for (size_t at; (at = arguments.find("TEMP")) != std::string::npos;) arguments.replace(at, 4, Folder.Path());
    std::ofstream(Folder / "a-file") << "not a folder";
    std::filesystem::create_directory(Folder / "empty");

    Outcome run = Start(arguments);
    EXPECT_EQ(run.ExitCode, 2) << run.Output;
    // Output and error output arrive together, so an extra log line on either one fails the case.
    EXPECT_EQ(std::count(run.Output.begin(), run.Output.end(), '\n'), 1) << run.Output;
    EXPECT_NE(run.Output.find(GetParam().Line), std::string::npos) << run.Output;
    EXPECT_FALSE(std::filesystem::exists(Folder / "data")) << "nothing started";
}

// 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit number can hold. In
// EmptyDataDir the shell removes the two quotes and passes an empty argument; without them the
// option would have no value at all.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, RefusedCommandLines,
    ::testing::Values(
        RefusedCase{"NegativeFrames", "--headless --frames -5", "--frames: must be a positive number, not \"-5\""},
        RefusedCase{"ZeroFrames", "--headless --frames 0", "--frames: must be a positive number"},
        RefusedCase{"WordsForFrames", "--headless --frames many", "--frames: must be a positive number, not \"many\""},
        RefusedCase{"NegativeSeed", "--headless --seed -1", "--seed: must be a whole number from 0 to"},
        RefusedCase{"SeedBeyond64Bits", "--headless --seed 18446744073709551616", "--seed: must be a whole number"},
        RefusedCase{"UnknownScene", "--headless --scene Attic", "--scene: there is no scene \"Attic\""},
        RefusedCase{"AssetsWithoutLevels", "--headless --assets TEMP/empty", "holds no level files"},
        RefusedCase{"AssetsThatAreAFile", "--headless --assets TEMP/a-file", "is not a folder"},
        RefusedCase{"EmptyDataDir", "--headless --data-dir ''", "--data-dir: must name a folder"},
        RefusedCase{"DataDirThatIsAFile", "--headless --data-dir TEMP/a-file", "is a file, not a folder"},
        RefusedCase{"DataDirInsideAFile", "--headless --data-dir TEMP/a-file/data", "cannot make the folder"},
        RefusedCase{"LevelBeyondTheLast", "--headless --level 56", "--level: must be a level file from 1 to 55"},
        RefusedCase{"EditBeforeTheFirst", "--headless --edit 0", "--edit: must be a level file from 1 to 55"},
        RefusedCase{"ThirdGroup", "--headless --ab-group 3", "--ab-group: must be 1 or 2"},
        RefusedCase{"ZeroAutoplay", "--headless --autoplay 0", "--autoplay: must be a positive number"},
        RefusedCase{"UnknownOption", "--headless --colour blue", "--colour"},
        RefusedCase{"BadSize", "--headless --size big", "--size: expected WxH"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CommandLineTest, AGoodCommandLineRunsToItsLastFrame) {
    Outcome run = Start(Data() + " --frames 2 --seed 5 --scene InGame --assets " PARLOUR_ASSETS_DIR);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    // The test never creates this folder itself, so finding it shows that the run made it.
    EXPECT_TRUE(std::filesystem::is_directory(Folder / "data"));
}

TEST_F(CommandLineTest, TheLevelEditorOpensAndEnds) {
    Outcome run = Start(Data() + " --frames 3 --edit 12 --assets " PARLOUR_ASSETS_DIR);
    EXPECT_EQ(run.ExitCode, 0) << run.Output;
    EXPECT_NE(run.Output.find("Scene loaded: LevelEditor"), std::string::npos) << run.Output;
}

TEST_F(CommandLineTest, AFolderThatCannotBeWrittenIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    std::filesystem::create_directory(Folder / "locked");
    // Read and execute without write: the folder can be listed and entered, but an ordinary user
    // cannot create a file in it. These permissions replace the old ones.
    std::filesystem::permissions(Folder / "locked", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    Outcome run = Start("--headless --data-dir " + Folder / "locked");
    EXPECT_EQ(run.ExitCode, 2) << run.Output;
    EXPECT_NE(run.Output.find("cannot write into"), std::string::npos) << run.Output;
}

}  // namespace
