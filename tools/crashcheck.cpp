// Crash safety of the save files: starts the real game headless, lets it play and save, kills it
// with SIGKILL at a random moment, and after every kill checks each save file the game keeps:
// it reads back through the game's own reader as a good file (nothing set aside), the player's
// progress and statistics never went back, and no more than the one write cut short is left
// unfinished.
// Exits with 1 on the first fault.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>

#include "game/progress/SaveFileReaders.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"
#include "game/progress/PlayerData.h"
#include "game/progress/SavingSystem.h"
#include "game/progress/StatisticsData.h"

namespace fs = std::filesystem;

namespace {

pid_t StartGame(const std::string& game, const std::string& dataDir, uint64_t seed) {
    pid_t pid = ::fork();
    if (pid != 0) return pid;
    const std::string seedText = std::to_string(seed);
    // Silent: the game's own log goes to its file in the data folder.
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl(game.c_str(), game.c_str(), "--headless", "--autoplay", "1000000000", "--seed", seedText.c_str(),
            "--data-dir", dataDir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
}

bool IsDamagedCopy(const fs::path& file) {
    return file.filename().string().find(engine::SaveFile::DamagedMarker) != std::string::npos;
}

// What the statistics file holds now, when it has fallen behind what it held after an earlier
// kill; empty when nothing has.
std::string StatisticsWentBack(const std::string& dataDir, Core::SavingSystems::StatisticsData& before) {
    using Core::SavingSystems::SavingSystem;
    const fs::path file = fs::path(dataDir) / SavingSystem::StatisticsSaveName;
    if (!fs::exists(file)) return before.LevelsStarted > 0 ? "the statistics file is gone" : "";
    auto now = SavingSystem::ReadStatistics(file.string());
    if (!now) return "the statistics file does not read back";
    const std::pair<const char*, std::pair<int, int>> counts[] = {
        {"levels started", {before.LevelsStarted, now->LevelsStarted}}, {"levels won", {before.LevelsWon, now->LevelsWon}},
        {"levels lost", {before.LevelsLost, now->LevelsLost}},          {"gold earned", {before.GoldEarned, now->GoldEarned}},
        {"time played", {before.SecondsPlayed, now->SecondsPlayed}},
    };
    for (const auto& [name, count] : counts)
        if (count.second < count.first)
            return std::string(name) + " went back from " + std::to_string(count.first) + " to " + std::to_string(count.second);
    before = *now;
    return "";
}

// What is wrong with the data folder after a kill; empty when nothing is.
std::string Fault(const std::string& dataDir, const std::string& scratch, int& levelsPlayed, int& cutShort,
                  Core::SavingSystems::StatisticsData& statistics) {
    int unfinished = 0;
    for (const auto& entry : fs::directory_iterator(dataDir)) {
        if (engine::AtomicFile::IsTemporaryName(entry.path().filename().string())) ++unfinished;
        if (IsDamagedCopy(entry.path())) return "the game set a damaged file aside: " + entry.path().string();
    }
    // The kill may cut one write short; the ones before were cleared at start.
    if (unfinished > 1) return std::to_string(unfinished) + " unfinished temporary files are left";
    cutShort += unfinished;

    for (const auto& reader : Core::SavingSystems::SaveFileReaders::All()) {
        const fs::path file = fs::path(dataDir) / reader.FileName;
        if (!fs::exists(file)) continue;
        // Read a copy, so the check never changes what the game finds next time.
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const fs::path copy = fs::path(scratch) / reader.FileName;
        fs::copy_file(file, copy);
        reader.Read(copy.string());
        if (!fs::exists(copy)) return reader.FileName + " does not read back as a good file";
        for (const auto& entry : fs::directory_iterator(scratch))
            if (IsDamagedCopy(entry.path())) return reader.FileName + " does not read back as a good file";
    }

    const fs::path player = fs::path(dataDir) / Core::SavingSystems::SavingSystem::PlayerSaveName;
    if (!fs::exists(player)) return levelsPlayed > 0 ? "the player file is gone" : "";
    auto data = Core::SavingSystems::SavingSystem::ReadPlayer(player.string());
    if (!data) return "the player file does not read back";
    if (data->TotalLevelsPlayed < levelsPlayed)
        return "progress went back from level " + std::to_string(levelsPlayed) + " to " +
               std::to_string(data->TotalLevelsPlayed);
    levelsPlayed = data->TotalLevelsPlayed;
    return StatisticsWentBack(dataDir, statistics);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Kills the headless game at random moments and checks its save files after each kill."};
    std::string game = "parlour";
    std::string dataDir;
    int kills = 50;
    uint64_t seed = 1;
    int longestMs = 400;
    cli.add_option("--game", game, "The game binary")->check(CLI::ExistingFile);
    cli.add_option("--data-dir", dataDir, "Folder for the game's files (default: a fresh temporary one)");
    cli.add_option("--kills", kills, "How many times to kill the game")->check(CLI::Range(1, 1000000));
    cli.add_option("--seed", seed, "Seed of the moments chosen");
    cli.add_option("--longest", longestMs, "Longest run before a kill, in milliseconds")->check(CLI::Range(20, 60000));
    CLI11_PARSE(cli, argc, argv);

    const bool ownFolder = dataDir.empty();
    if (ownFolder) {
        std::string pattern = (fs::temp_directory_path() / "parlour-crash-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return 1;
        dataDir = pattern;
    }
    const std::string scratch = dataDir + "-check";
    engine::Log::SetEcho(false);

    std::mt19937_64 random(seed);
    // The game needs a moment to start before it saves; the earliest kills still land in its start.
    std::uniform_int_distribution<int> moment(10, longestMs);
    int levelsPlayed = 0;
    Core::SavingSystems::StatisticsData statistics;
    int cutShort = 0;  // kills that landed inside a write
    int failures = 0;
    for (int kill = 1; kill <= kills && failures == 0; ++kill) {
        pid_t pid = StartGame(game, dataDir, random());
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFSIGNALED(status)) {
            std::printf("kill %d: the game ended by itself before the kill (status %d)\n", kill, status);
            ++failures;
            break;
        }
        engine::SaveFile::ForgetTroubles();
        std::string fault = Fault(dataDir, scratch, levelsPlayed, cutShort, statistics);
        if (!fault.empty()) {
            std::printf("kill %d: %s\n", kill, fault.c_str());
            ++failures;
        }
    }
    std::printf("%d kills (%d inside a write), %d levels played, %s\n", kills, cutShort, levelsPlayed,
                failures ? "FAILED" : "every save file good");
    fs::remove_all(scratch);
    if (ownFolder && failures == 0) fs::remove_all(dataDir);
    return failures ? 1 : 0;
}
