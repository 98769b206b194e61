/*
 * Kills a running game with SIGKILL, which a process cannot catch, and checks that its statistics
 * file is still readable and that a second run adds to it. The test polls the file until three
 * levels have ended, kills the game, and reads the file again as the baseline. One more level is
 * then played on the same data folder and compared with that baseline.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/PlatformTempFolder.h"

namespace {

namespace fs = std::filesystem;

// The game playing level after level by itself, headless, on the data folder.
pid_t StartPlaying(const fs::path& data, const char* levels) {
    // The parent returns at once with the child's id. The child becomes the game through execl; if
    // that fails it leaves with 127 through _exit, so it never runs on into the test code.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl(PARLOUR_BINARY, PARLOUR_BINARY, "--headless", "--autoplay", levels, "--seed", "5", "--data-dir", data.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
}

// The statistics file as it lies now; null while there is none to read.
nlohmann::json Statistics(const fs::path& data) {
    std::ifstream in(data / "Stats.sav");
    if (!in) return nullptr;
    // With exceptions switched off, broken text gives a discarded value, returned below as null.
    // The polling loop then reads it as no levels ended and tries again.
    nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    return record.is_discarded() ? nullptr : record;
}

int LevelsEnded(const nlohmann::json& statistics) {
    return statistics.is_null() ? 0 : statistics.value("LevelsWon", 0) + statistics.value("LevelsLost", 0);
}

// Killed in the middle of its play, the game has lost none of the counts it made, and the next
// run on the same data folder counts on from them.
TEST(StatisticsAfterAKill, EveryCountMadeBeforeTheKillIsKeptAndTheNextRunCountsOn) {
    PlatformTempFolder folder;
    const fs::path data = folder / "data";
    fs::create_directories(data);

    const pid_t playing = StartPlaying(data, "1000000");
    // A failed fork gives -1, and kill with -1 would signal every process this user may signal, so
    // the test has to stop here.
    ASSERT_GT(playing, 0);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (LevelsEnded(Statistics(data)) < 3 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ::kill(playing, SIGKILL);
    int status = 0;
    ::waitpid(playing, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the game ended before the kill, with status " << status;

    const nlohmann::json killed = Statistics(data);
    ASSERT_FALSE(killed.is_null()) << "a good file is left after the kill";
    ASSERT_GE(LevelsEnded(killed), 3);
    // The kill may fall inside a level that has been started but not ended, so the two counts need
    // not be equal.
    EXPECT_GE(killed["LevelsStarted"].get<int>(), LevelsEnded(killed));
    EXPECT_GT(killed["SecondsPlayed"].get<int>(), 0);

    const pid_t again = StartPlaying(data, "1");
    ASSERT_GT(again, 0);
    ::waitpid(again, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;

    const nlohmann::json next = Statistics(data);
    ASSERT_FALSE(next.is_null());
    // The second run plays one level. With 4 started and 3 ended at the kill, 5 and 4 are expected
    // now.
    EXPECT_EQ(next["LevelsStarted"], killed["LevelsStarted"].get<int>() + 1);
    EXPECT_EQ(LevelsEnded(next), LevelsEnded(killed) + 1);
    EXPECT_GE(next["GoldEarned"], killed["GoldEarned"]);
    EXPECT_GE(next["SecondsPlayed"], killed["SecondsPlayed"]);
    EXPECT_GE(next["BestWinStreak"], killed["BestWinStreak"]);
    for (const auto& entry : fs::directory_iterator(data))
        EXPECT_EQ(entry.path().filename().string().find(".damaged-"), std::string::npos) << entry.path();
}

}  // namespace
