// Judges the level files in the real game: each level is played from many seeds by the autoplay
// bot, every play in a child process of its own, as many at once as there are cores. Reports per
// level how the plays ended and what they spent, and exits with 1 when any play was stuck or a
// level's win rate falls below its bar.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/judge/LevelJudge.h"

using content::Autoplay;
using content::LevelJudge;

namespace {

constexpr int FirstLevel = 1;
constexpr int LastLevel = 55;
// A level's bar is its measured win rate less this many points.
constexpr int BarMargin = 10;

struct Tally {
    int Runs = 0;
    int Errors = 0;  // plays that gave no result
    std::map<Autoplay::Outcome, int> Ends;
    long Moves = 0, DeckCards = 0, Discards = 0, WildCards = 0;

    int Count(Autoplay::Outcome end) const { return Ends.contains(end) ? Ends.at(end) : 0; }
    int WinRate() const { return Runs ? 100 * Count(Autoplay::Outcome::Won) / Runs : 0; }
    double Mean(long total) const { return Runs ? static_cast<double>(total) / Runs : 0.0; }
};

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// Plays one level from one seed in a child process and reads its line.
std::optional<LevelJudge::Run> PlayInChild(const std::string& self, int level, uint64_t seed, const std::string& assets) {
    std::string command = Quoted(self) + " --play " + std::to_string(level) + " --seed " + std::to_string(seed);
    if (!assets.empty()) command += " --assets " + Quoted(assets);
    command += " 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return std::nullopt;
    std::optional<LevelJudge::Run> run;
    char line[512];
    while (std::fgets(line, sizeof line, child)) {
        std::string text(line);
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
        if (auto parsed = LevelJudge::ParseLine(text)) run = parsed;
    }
    pclose(child);
    return run;
}

std::map<int, int> ReadBars(const std::string& path) {
    std::map<int, int> bars;
    std::ifstream in(path);
    if (!in) return bars;
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        std::fprintf(stderr, "%s is not a record of bars; no level is held to one\n", path.c_str());
        return bars;
    }
    for (const auto& [level, bar] : json.items())
        if (bar.is_number_integer()) bars[std::atoi(level.c_str())] = bar.get<int>();
    return bars;
}

void WriteBars(const std::string& path, const std::map<int, Tally>& tallies) {
    nlohmann::ordered_json bars = nlohmann::ordered_json::object();
    for (const auto& [level, tally] : tallies) bars[std::to_string(level)] = std::max(0, tally.WinRate() - BarMargin);
    std::ofstream(path) << bars.dump(2) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the level files in the real game and reports how each one ends"};
    std::string assets;
    std::string barsPath = std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/WinRateBars.json";
    int only = 0, seeds = 20, play = 0;
    uint64_t firstSeed = 1, seed = 1;
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    bool writeBars = false;
    app.add_option("--level", only, "judge this level file only")->check(CLI::Range(FirstLevel, LastLevel));
    app.add_option("--seeds", seeds, "plays of each level")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", firstSeed, "seed of the first play");
    app.add_option("--jobs", jobs, "plays at once, each in a child process")->check(CLI::PositiveNumber);
    app.add_option("--assets", assets, "read the level files from DIR/SavedLevels")->check(CLI::ExistingDirectory);
    app.add_option("--bars", barsPath, "the file of the levels' win rate bars; empty holds no level to a bar");
    app.add_flag("--write-bars", writeBars, "write each level's measured win rate less ten points as its bar");
    app.add_option("--play", play, "play this level file once and print its line (the child's part)")->check(CLI::Range(FirstLevel, LastLevel));
    app.add_option("--seed", seed, "the seed of --play");
    CLI11_PARSE(app, argc, argv);

    if (play > 0) {
        const std::optional<LevelJudge::Run> run = LevelJudge::Play(play, seed, assets);
        if (!run) return 1;
        std::printf("%s\n", LevelJudge::Line(*run).c_str());
        return 0;
    }

    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const int first = only ? only : FirstLevel;
    const int last = only ? only : LastLevel;
    struct Job {
        int Level;
        uint64_t Seed;
    };
    std::vector<Job> work;
    for (int level = first; level <= last; ++level)
        for (int s = 0; s < seeds; ++s) work.push_back({level, firstSeed + static_cast<uint64_t>(s)});

    std::map<int, Tally> tallies;
    std::mutex lock;
    std::atomic<size_t> next{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            for (size_t i = next++; i < work.size(); i = next++) {
                const std::optional<LevelJudge::Run> run = PlayInChild(self, work[i].Level, work[i].Seed, assets);
                std::lock_guard<std::mutex> guard(lock);
                Tally& tally = tallies[work[i].Level];
                ++tally.Runs;
                if (!run) {
                    ++tally.Errors;
                    std::printf("level %d seed %llu gave no result\n", work[i].Level, static_cast<unsigned long long>(work[i].Seed));
                    continue;
                }
                const Autoplay::LevelResult& r = run->Result;
                ++tally.Ends[r.End];
                tally.Moves += r.Moves;
                tally.DeckCards += r.DeckCards;
                tally.Discards += r.Discards;
                tally.WildCards += r.WildCards;
                if (r.End == Autoplay::Outcome::Stuck) std::printf("%s\n", LevelJudge::Line(*run).c_str());
            }
        });
    for (std::thread& worker : workers) worker.join();

    const std::map<int, int> bars = writeBars || barsPath.empty() ? std::map<int, int>{} : ReadBars(barsPath);
    std::printf("%5s %4s %4s %6s %7s %5s %5s %4s %6s %5s %8s %5s\n", "level", "runs", "won", "failed", "deadend", "stuck",
                "win%", "bar", "moves", "deck", "discards", "wild");
    int shortfalls = 0, stuck = 0, errors = 0;
    for (const auto& [level, t] : tallies) {
        const int bar = bars.contains(level) ? bars.at(level) : 0;
        const bool below = t.WinRate() < bar;
        shortfalls += below;
        stuck += t.Count(Autoplay::Outcome::Stuck);
        errors += t.Errors;
        std::printf("%5d %4d %4d %6d %7d %5d %5d %4d %6.1f %5.1f %8.2f %5.2f%s\n", level, t.Runs, t.Count(Autoplay::Outcome::Won),
                    t.Count(Autoplay::Outcome::Failed), t.Count(Autoplay::Outcome::DeadEnd), t.Count(Autoplay::Outcome::Stuck),
                    t.WinRate(), bar, t.Mean(t.Moves), t.Mean(t.DeckCards), t.Mean(t.Discards), t.Mean(t.WildCards),
                    below ? "  below its bar" : "");
    }
    std::printf("%d stuck plays, %d plays without a result, %d levels below their bar\n", stuck, errors, shortfalls);
    if (writeBars && !barsPath.empty()) {
        WriteBars(barsPath, tallies);
        std::printf("bars written to %s\n", barsPath.c_str());
    }
    return stuck == 0 && errors == 0 && shortfalls == 0 ? 0 : 1;
}
