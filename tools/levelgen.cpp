// Designs the level files: lays out each level, plans its values and keeps a design only
// when the sensible player wins it often enough (see levelcheck for the full report).
#include <cstdio>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "tools/levels/LevelDesigner.h"
#include "tools/levels/LevelFile.h"

using namespace LevelTools;

int main(int argc, char** argv) {
    CLI::App app{"Designs the level files Level1.json ... Level55.json"};
    std::string directory = std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels";
    int first = 1, last = LevelBlueprint::LastLevel;
    uint64_t seed = 1;
    LevelDesigner::Options options;
    options.Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
    app.add_option("--out", directory, "folder to write the level files into");
    app.add_option("--first", first, "first level to design");
    app.add_option("--last", last, "last level to design");
    app.add_option("--seed", seed, "design seed; the same seed makes the same levels");
    app.add_option("--seeds", options.Seeds, "loads played to judge a design");
    app.add_option("--tries", options.TriesPerStep, "designs tried per shape and count of drawn cards");
    app.add_option("--threads", options.Threads, "loads played at once");
    CLI11_PARSE(app, argc, argv);

    int failures = 0;
    for (int number = first; number <= last; ++number) {
        const std::optional<LevelDesigner::Design> design = LevelDesigner::Make(number, options, seed);
        if (!design) {
            std::printf("level %2d: no design passed\n", number);
            ++failures;
            continue;
        }
        const std::string path = directory + "/Level" + std::to_string(number) + ".json";
        if (!LevelFile::Save(path, design->Level)) return 1;
        const LevelReport report = LevelReport::Of(design->Level);
        std::printf("level %2d: %-16s %2d cards, %d layers, deck %2d, %2d random, %-24s wins %5.1f%% (attempt %d)\n",
                    number, design->Shape.c_str(), report.Cards, report.Layers, design->Level.DeckSize, report.Random,
                    report.Specials().c_str(), 100.0 * design->Trial.WinRate(), design->Attempts);
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}
