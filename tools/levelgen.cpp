// Designs the level files: lays out each level in its turn of the layout families, plans its
// values, and keeps the design whose no-helper win rate in the real game comes closest to the
// level's place on the curve while it is still won from nine seeds in ten and keeps the level
// judge's curve checks. Each level is played with the stock players bring to it, measured by
// the judge's chains through the levels designed before it. Levels marked as made by hand are
// left as they are. The same seed makes the same files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "content/judge/ChildRuns.h"
#include "tools/levels/ArrivalStock.h"
#include "tools/levels/LevelDesigner.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelReport.h"

using namespace LevelTools;

namespace {

constexpr int MostUsesOfAShape = 6;
constexpr uint64_t DesignRounds = 1000;  // the second round's seed lies this far on

// The level numbers of the sidecar the level editor writes; none when there is no file.
std::set<int> HandMade(const std::string& path) {
    std::set<int> numbers;
    std::ifstream in(path);
    if (!in) return numbers;
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_array()) {
        std::fprintf(stderr, "%s is not a list of level numbers; no level is taken as made by hand\n", path.c_str());
        return numbers;
    }
    for (const nlohmann::json& number : list)
        if (number.is_number_integer()) numbers.insert(number.get<int>());
    return numbers;
}

// Each level takes the next family in turn that can carry its cards and has been used fewer
// than six times; a family that yields no design gives way to the next.
class ShapeTurns {
public:
    ShapeTurns() { ++_uses[LayoutShapes::Shape::Towers]; }  // the first level's tower

    // The families to try for a level, in the order of their turns.
    std::vector<LayoutShapes::Shape> For(int cards) const {
        std::vector<LayoutShapes::Shape> out;
        for (int k = 0; k < Count; ++k) {
            const LayoutShapes::Shape shape = LayoutShapes::All[(_next + k) % Count];
            if (LayoutShapes::Carries(shape, cards) && Uses(shape) < MostUsesOfAShape) out.push_back(shape);
        }
        return out;
    }
    // A level outside this run keeps its family, and its use counts.
    void Kept(const std::string& name) {
        for (LayoutShapes::Shape shape : LayoutShapes::All)
            if (name == LayoutShapes::Name(shape)) ++_uses[shape];
    }
    void Used(LayoutShapes::Shape shape) {
        ++_uses[shape];
        int k = 0;
        while (LayoutShapes::All[k] != shape) ++k;
        _next = (k + 1) % Count;
    }

private:
    static constexpr int Count = sizeof(LayoutShapes::All) / sizeof(LayoutShapes::All[0]);
    int Uses(LayoutShapes::Shape shape) const { return _uses.contains(shape) ? _uses.at(shape) : 0; }
    std::map<LayoutShapes::Shape, int> _uses;
    int _next = 0;
};

// The level's no-helper win rate to aim at: its place in its band, below the average the band
// before it reached rather than the band's line, so that a band that came out harder or
// easier than planned moves the next one with it; the last level of a band also keeps the
// band's average a point below the band before it, from the rates the designs before it reached.
double TargetOf(int number, const std::map<int, double>& freeWins) {
    const LevelBlueprint blueprint = LevelBlueprint::ForLevel(number);
    constexpr int band = LevelBlueprint::BandSize;
    const int bandStart = number - (number - 1) % band;
    if (bandStart <= band) return blueprint.FreeWinTarget;
    double before = 0.0, sofar = 0.0;
    for (int k = bandStart - band; k < number; ++k) {
        if (!freeWins.contains(k)) return blueprint.FreeWinTarget;
        (k < bandStart ? before : sofar) += freeWins.at(k);
    }
    const double placed = std::min(100.0, before / band - LevelBlueprint::BandStep + blueprint.FreeWinTarget - LevelBlueprint::BandLine(number));
    return number % band != 0 ? placed : std::min(placed, before - sofar - 1.0 * band);
}

struct Designed {
    LevelDesigner::Design Design;
    content::LevelJudge::Stock Held;  // the stock players bring to it
    double Target = 0.0;
};

std::string LevelPath(const std::string& directory, int number) { return directory + "/Level" + std::to_string(number) + ".json"; }

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Designs the level files Level1.json ... Level55.json and judges each design in the real game"};
    std::string directory = std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels";
    int first = 1, last = LevelBlueprint::LastLevel;
    uint64_t seed = 1;
    LevelDesigner::Options options;
    options.Game.Assets = PARLOUR_ASSETS_DIR;
    options.Game.Judge = (std::filesystem::path(content::ChildRuns::Self()).parent_path() / "leveljudge").string();
    options.Threads = 6;
    ArrivalStock::Options chains;
    app.add_option("--out", directory, "folder of the level files, read for the levels made by hand and written");
    app.add_option("--first", first, "first level to design")->check(CLI::Range(1, LevelBlueprint::LastLevel));
    app.add_option("--last", last, "last level to design")->check(CLI::Range(1, LevelBlueprint::LastLevel));
    app.add_option("--seed", seed, "design seed; the same seed makes the same levels");
    app.add_option("--chains", chains.Chains, "chains of a new player that measure the stock each level is designed against");
    app.add_option("--judge", options.Game.Judge, "the level judge program that plays the designs in the real game");
    app.add_option("--assets", options.Game.Assets, "the assets the designs are played among");
    app.add_option("--seeds", options.Game.Seeds, "plays in the real game to judge a design, each way");
    app.add_option("--jobs", options.Game.Jobs, "games played at once");
    app.add_option("--threads", options.Threads, "loads of the fast model played at once");
    app.add_flag("--verbose", options.Verbose, "report every hardness tried");
    CLI11_PARSE(app, argc, argv);
    chains.Judge = options.Game.Judge;
    chains.Assets = options.Game.Assets;
    chains.Jobs = options.Game.Jobs;

    const std::set<int> handMade = HandMade(directory + "/HandMadeLevels.json");
    ShapeTurns turns;
    std::map<int, LevelRecord> levels;
    for (int number = 1; number <= LevelBlueprint::LastLevel; ++number)
        if (number < first || number > last || handMade.contains(number))
            if (std::filesystem::exists(LevelPath(directory, number)))
                if (std::optional<LevelRecord> level = LevelFile::Read(LevelPath(directory, number))) levels[number] = *level;
    CurveSoFar curve;
    for (const auto& [number, level] : levels) curve.Holds(number, level);

    std::map<int, double> freeWins;
    // The family of every level, kept beside the files; a run rewrites those of its own levels.
    const std::string familiesPath = directory + "/LayoutFamilies.json";
    nlohmann::ordered_json families = nlohmann::ordered_json::object();
    if (std::ifstream in(familiesPath); in) families = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!families.is_object()) families = nlohmann::ordered_json::object();
    for (int number = 2; number <= LevelBlueprint::LastLevel; ++number) {
        const std::string key = std::to_string(number);
        if (handMade.contains(number)) families[key] = "by hand";
        else if ((number < first || number > last) && families.contains(key) && families[key].is_string())
            turns.Kept(families[key].get<std::string>());
    }
    // Each level is designed from the first draw of its turn of the families on, or from where
    // it stopped when it is designed again.
    std::map<int, ShapeTurns> turnsBefore;
    std::map<int, size_t> resumeAt;
    auto attempt = [&](int number, size_t from) -> std::optional<Designed> {
        const ArrivalStock stock(number, levels, chains);
        if (!stock.Measured()) {
            std::printf("level %2d: the chains measured no stock\n", number);
            return std::nullopt;
        }
        LevelDesigner::Options played = options;
        played.Game.Stock = stock.Table();
        const double target = TargetOf(number, freeWins);
        std::vector<LevelRecord> others;
        for (const auto& [k, level] : levels)
            if (k != number) others.push_back(level);
        // Should no family yield a design, they are all tried again with other draws.
        std::vector<std::pair<LayoutShapes::Shape, uint64_t>> draws;
        if (number == 1) draws.emplace_back(LayoutShapes::Shape::Towers, seed);
        else
            for (uint64_t round : {seed, seed + DesignRounds, seed + 2 * DesignRounds})
                for (LayoutShapes::Shape shape : turns.For(LevelBlueprint::ForLevel(number).Cards)) draws.emplace_back(shape, round);
        turnsBefore.insert_or_assign(number, turns);
        for (size_t k = from; k < draws.size(); ++k)
            if (std::optional<LevelDesigner::Design> design =
                    LevelDesigner::Make(number, draws[k].first, target, others, curve, played, draws[k].second)) {
                if (number > 1) turns.Used(draws[k].first);  // the first level's tower is counted from the start
                resumeAt[number] = k + 1;
                return Designed{*design, stock.At(number), target};
            }
        return std::nullopt;
    };
    auto keep = [&](int number, const Designed& designed) {
        const LevelDesigner::Design& design = designed.Design;
        if (!LevelFile::Save(LevelPath(directory, number), design.Level)) return false;
        levels[number] = design.Level;
        curve.Measured(number, design.Level, design.Verdict);
        families[std::to_string(number)] = design.Shape;
        const content::LevelTally& t = design.Verdict.Tally;
        freeWins[number] = t.FreeWinRate();
        const LevelReport report = LevelReport::Of(design.Level);
        std::printf("level %2d: %-16s %2d cards, %2d open, deck %2d, %2d random, %-24s stock %d/%d, wins %5.1f%%, free %5.1f%% "
                    "(target %5.1f), helpers %4.1f, hardness %.2f\n",
                    number, design.Shape.c_str(), report.Cards, report.OpenAtStart, design.Level.DeckSize, report.Random,
                    report.Specials().c_str(), designed.Held.WildCards, designed.Held.Discards, t.WinRate(), t.FreeWinRate(),
                    designed.Target, t.HelpersPerWin(), design.Hardness);
        std::fflush(stdout);
        return true;
    };
    int failures = 0;
    for (int number = first; number <= last; ++number) {
        if (handMade.contains(number)) {
            std::printf("level %2d: made by hand, kept as it is\n", number);
            continue;
        }
        std::optional<Designed> designed = attempt(number, 0);
        // A band's last level after a hard one must be a breather and still make its band harder
        // than the one before; when no design is both, the level before it is designed again, from
        // the draws after its design, as one that is not hard.
        const int before = number - 1;
        if (!designed && number % LevelBlueprint::BandSize == 0 && resumeAt.contains(before) && curve.IsHard(before)) {
            std::printf("level %2d: no design passed after the hard level %d, which is designed again\n", number, before);
            const ShapeTurns after = turns;
            turns = turnsBefore.at(before);
            curve.KeepsEasy(before);
            if (std::optional<Designed> again = attempt(before, resumeAt.at(before))) {
                if (!keep(before, *again)) return 1;
                designed = attempt(number, 0);
            } else {
                std::printf("level %2d: no other design passed; the first is kept\n", before);
                turns = after;
            }
        }
        if (!designed) {
            // The level's file, when there is one, stays for the chains that measure the stock of the levels after it.
            const std::optional<LevelRecord> kept = LevelFile::Read(LevelPath(directory, number));
            if (kept) {
                levels[number] = *kept;
                curve.Holds(number, *kept);
            }
            std::printf("level %2d: no design passed%s\n", number, kept ? "; its file is left as it was" : "");
            ++failures;
            continue;
        }
        if (!keep(number, *designed)) return 1;
    }
    nlohmann::ordered_json ordered = nlohmann::ordered_json::object();
    for (int number = 1; number <= LevelBlueprint::LastLevel; ++number)
        if (families.contains(std::to_string(number))) ordered[std::to_string(number)] = families[std::to_string(number)];
    std::ofstream(familiesPath) << ordered.dump(2) << "\n";
    return failures == 0 ? 0 : 1;
}
