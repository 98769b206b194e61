// Judges the level files in the real game: each level is played from many seeds by the autoplay
// bot, every play in a child process of its own, as many at once as asked. Reports per level how
// the plays ended, how often the bot wins with no wild card and no discard, and the helpers its
// wins took; prints the curve by bands of five and can draw it. Exits with 1 when any play was
// stuck or a level's win rate falls below its bar. The curve's checks (bands, breathers, the
// first level of each kind of special card) are reported pass or fail beside it. With --chains it measures the stock a new
// player holds on reaching each level file instead.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/judge/ChildRuns.h"
#include "content/judge/LevelCurve.h"
#include "content/judge/LevelJudge.h"
#include "game/cards/LevelFile.h"

using content::Autoplay;
using content::ChildRuns;
using content::LevelCurve;
using content::LevelJudge;

namespace {

// Both bounds are inclusive. They limit the level options, serve as their defaults and set which
// files are searched for special cards.
constexpr int FirstLevel = 1;
constexpr int LastLevel = 55;

// A missing file gives an empty map without a word, while a file that opens but is not a JSON
// object is reported on stderr. The parser runs with exceptions off: broken text comes back as a
// discarded value, which fails the object test like any other wrong form.
std::map<int, int> ReadBars(const std::string& path) {
    std::map<int, int> bars;
    std::ifstream in(path);
    if (!in) return bars;
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object()) {
        std::fprintf(stderr, "%s is not a record of bars; no level is held to one\n", path.c_str());
        return bars;
    }
    // Keys are level numbers written as text, so "12": 60 holds level 12 to 60. An entry that is
    // not a whole number is skipped, which leaves that level without a bar.
    for (const auto& [level, bar] : json.items())
        if (bar.is_number_integer()) bars[std::atoi(level.c_str())] = bar.get<int>();
    return bars;
}

// The kinds of special card of every level file; a file that cannot be read holds none.
std::map<int, std::set<content::SpecialKind>> KindsOfFiles(const std::string& assets) {
    const std::string folder = (assets.empty() ? std::string(PARLOUR_ASSETS_DIR) : assets) + "/SavedLevels/";
    std::map<int, std::set<content::SpecialKind>> kinds;
    // Goes through the full range even when fewer levels are judged, so the checks get the kinds
    // of levels that were not played too.
    for (int level = FirstLevel; level <= LastLevel; ++level)
        if (auto file = LevelEditors::SavingSystem::LevelFile::Read(folder + "Level" + std::to_string(level) + ".json"))
            kinds[level] = content::KindsOf(*file);
    return kinds;
}

// The program's path and the assets folder are quoted, but the options in the middle go in as they
// are and must already be well formed. Empty assets leave the option out, and the child then falls
// back on its own default.
std::string ChildCommand(const std::string& self, const std::string& what, const std::string& assets) {
    std::string command = ChildRuns::Quoted(self) + " " + what;
    if (!assets.empty()) command += " --assets " + ChildRuns::Quoted(assets);
    return command;
}

// Plays the chains and writes the median stock on arrival at each level file, as a JSON record.
int MeasureStock(const std::string& self, int chains, uint64_t firstSeed, int last, int jobs, const std::string& assets,
                 const std::string& stockPath) {
    std::vector<std::string> commands;
    // Chains take consecutive seeds, so a first seed of 1 and 40 chains run seeds 1 to 40, and the
    // same arguments ask for the same chains again.
    for (int c = 0; c < chains; ++c)
        commands.push_back(ChildCommand(self, "--chain " + std::to_string(firstSeed + c) + " --last " + std::to_string(last), assets));
    // One chain prints a line for each arrival, so its stocks spread over several levels. Lines
    // that do not parse as an arrival are passed over, and a level no chain reached gets no entry,
    // hence no row in the table; ArrivalStock relies on that to tell whether its level was
    // reached.
    std::map<int, std::vector<LevelJudge::Stock>> held;
    ChildRuns::Run(commands, jobs, [&](size_t, const std::string& line) {
        if (auto arrival = LevelJudge::ParseArrival(line)) held[arrival->LevelFile].push_back(arrival->Held);
    });
    // The ordered form keeps the order of insertion, which is by level number here; sorted as
    // text, "10" would come before "2".
    nlohmann::ordered_json table = nlohmann::ordered_json::object();
    std::printf("%5s %7s %5s %8s\n", "level", "chains", "wild", "discards");
    for (auto& [level, stocks] : held) {
        // Takes the count to sort by as a member pointer. With an even number of values it gives
        // the upper of the middle two: 1, 2, 3, 4 gives 3. The list is never empty, since a level
        // enters the map only together with a stock.
        auto median = [&stocks](int LevelJudge::Stock::*count) {
            std::vector<int> values;
            for (const LevelJudge::Stock& s : stocks) values.push_back(s.*count);
            std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
            return values[values.size() / 2];
        };
        const int wild = median(&LevelJudge::Stock::WildCards), discards = median(&LevelJudge::Stock::Discards);
        std::printf("%5d %7zu %5d %8d\n", level, stocks.size(), wild, discards);
        table[std::to_string(level)] = {{"WildCards", wild}, {"Discards", discards}};
    }
    if (stockPath.empty()) return 0;
    std::ofstream out(stockPath);
    out << table.dump(2) << "\n";
    std::printf("stock table written to %s\n", stockPath.c_str());
    return out ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays the level files in the real game and reports how each one ends and how hard it is"};
    std::string assets, outDir;
    std::string barsPath = std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels/WinRateBars.json";
    // Zero in only, play and chains means the option was not given; their checks refuse a zero
    // typed by the user.
    int only = 0, first = FirstLevel, last = LastLevel, seeds = 40, play = 0, chains = 0;
    uint64_t firstSeed = 1, seed = 1, chain = 0;
    int jobs = 6;
    bool noHelpers = false, writeStock = false;
    app.add_option("--level", only, "judge this level file only")->check(CLI::Range(FirstLevel, LastLevel));
    app.add_option("--first", first, "first level file to judge")->check(CLI::Range(FirstLevel, LastLevel));
    app.add_option("--last", last, "last level file to judge; with --chains, the chains stop on reaching it")->check(CLI::Range(FirstLevel, LastLevel));
    app.add_option("--seeds", seeds, "plays of each level, each way")->check(CLI::PositiveNumber);
    app.add_option("--first-seed", firstSeed, "seed of the first play (and of the first chain)");
    app.add_option("--jobs", jobs, "plays at once, each in a child process")->check(CLI::PositiveNumber);
    app.add_option("--assets", assets, "read the level files and the stock table from DIR/SavedLevels")->check(CLI::ExistingDirectory);
    app.add_option("--bars", barsPath, "the file of the levels' win rate bars; empty holds no level to a bar");
    app.add_option("--out", outDir, "write the curve's table (curve.txt) and plot (curve.png) into DIR");
    app.add_option("--chains", chains, "instead of judging, play this many chains of a new player from level 1 and print "
                                       "the median stock on reaching each level file");
    app.add_flag("--write-stock", writeStock, "with --chains: write the stock table the judge plays with");
    app.add_option("--play", play, "play this level file once and print its line (a child's part)")->check(CLI::Range(FirstLevel, LastLevel));
    app.add_option("--seed", seed, "the seed of --play");
    app.add_flag("--no-helpers", noHelpers, "with --play: no wild card and no discard from the slots");
    app.add_option("--chain", chain, "play the chain of this seed and print its arrivals (a child's part)");
    // Returns from main by itself on a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);

    // The child's two parts come before any code that starts processes, so a child plays and exits
    // without children of its own. What it prints is what the parent parses.
    if (play > 0) {
        const auto run = LevelJudge::Play(play, seed, assets, noHelpers ? LevelJudge::Helpers::Forbidden : LevelJudge::Helpers::Allowed);
        if (!run) return 1;
        std::printf("%s\n", LevelJudge::Line(*run).c_str());
        return 0;
    }
    if (chain > 0) {
        const std::vector<LevelJudge::Arrival> arrivals = LevelJudge::Chain(chain, assets, last);
        for (const LevelJudge::Arrival& arrival : arrivals) std::printf("%s\n", LevelJudge::Line(arrival).c_str());
        return arrivals.empty() ? 1 : 0;
    }
    const std::string self = ChildRuns::Self();
    if (chains > 0) {
        // The table goes where the judge's plays look for it, inside the same assets folder;
        // without the flag the path stays empty and the medians are only printed.
        const std::string stockPath = writeStock ? (assets.empty() ? std::string(PARLOUR_ASSETS_DIR) : assets) + "/" + LevelJudge::StockFile : "";
        return MeasureStock(self, chains, firstSeed, last, jobs, assets, stockPath);
    }

    if (only) first = last = only;
    std::vector<std::string> commands;
    // Runs parallel to commands: the callback gets a command's index, and this tells whether that
    // play was without helpers.
    std::vector<bool> free;
    // Each seed is played both ways, helpers allowed first. With the defaults that makes 55 * 40 *
    // 2 = 4400 plays, and index 3 is level 1, seed 2, without helpers.
    for (int level = first; level <= last; ++level)
        for (int s = 0; s < seeds; ++s)
            for (bool helpersForbidden : {false, true}) {
                const std::string what = "--play " + std::to_string(level) + " --seed " + std::to_string(firstSeed + s);
                commands.push_back(ChildCommand(self, what + (helpersForbidden ? " --no-helpers" : ""), assets));
                free.push_back(helpersForbidden);
            }
    LevelCurve curve;
    std::vector<bool> answered(commands.size(), false);
    ChildRuns::Run(commands, jobs, [&](size_t index, const std::string& line) {
        const std::optional<LevelJudge::Run> run = LevelJudge::ParseLine(line);
        // Other output of a child is ignored; a play counts as answered only once a line parses as
        // a result.
        if (!run) return;
        answered[index] = true;
        content::LevelTally& tally = curve.Levels[run->LevelFile];
        if (free[index]) return tally.AddFree(run->Result);
        tally.Add(run->Result);
        if (run->Result.End == Autoplay::Outcome::Stuck) std::printf("%s\n", LevelJudge::Line(*run).c_str());
    });
    int errors = 0;
    // A child that failed shows up here by its silence. Its whole command is printed so the play
    // can be repeated by hand.
    for (size_t i = 0; i < commands.size(); ++i)
        if (!answered[i]) {
            ++errors;
            std::printf("no result from %s\n", commands[i].c_str());
        }

    const std::map<int, int> bars = barsPath.empty() ? std::map<int, int>{} : ReadBars(barsPath);
    // Built once, so the console and curve.txt show the same text.
    const std::string table = curve.Table(bars) + "\n" + curve.Bands() + "\n" +
                              content::CurveChecks::Report(content::CurveChecks::Check(curve.Measures(), KindsOfFiles(assets)));
    std::printf("%s", table.c_str());
    int shortfalls = 0, stuck = 0;
    for (const auto& [level, t] : curve.Levels) {
        // The contains test comes first because at() throws for a level without a bar. A rate
        // equal to the bar passes.
        shortfalls += bars.contains(level) && t.WinRate() < bars.at(level);
        stuck += t.Count(Autoplay::Outcome::Stuck);
    }
    std::printf("%d stuck plays, %d plays without a result, %d levels below their bar\n", stuck, errors, shortfalls);
    if (!outDir.empty()) {
        std::filesystem::create_directories(outDir);
        std::ofstream(outDir + "/curve.txt") << table;
        if (!curve.SavePlot(outDir + "/curve.png")) return 1;
        std::printf("curve written to %s/curve.txt and %s/curve.png\n", outDir.c_str(), outDir.c_str());
    }
    // Plays without a result fail the run as well, while failed curve checks are only reported and
    // leave the exit code alone.
    return stuck == 0 && errors == 0 && shortfalls == 0 ? 0 : 1;
}
