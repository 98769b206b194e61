// Checks the shipped level files: every record and layout rule, then how often the sensible
// player wins each level over many loads. Exits with 1 when any level falls short.
#include <cstdio>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "tools/levels/LevelFile.h"
#include "tools/levels/LevelReport.h"
#include "tools/levels/LevelRules.h"
#include "tools/levels/LevelTrial.h"

using namespace LevelTools;

namespace {

// Puts the whole table on one line for the trace. An open card is written as its index, a colon
// and its face, then its marks: "3:7^*2" is card 3 with value 7, ascending, with an ice count of
// 2.
std::string Describe(const TableState& table) {
    std::string out = "hand [";
    // A hand value of 0 means an empty slot and prints as "-", so the positions of the other slots
    // stay readable.
    for (int s = 0; s < table.HandSlots(); ++s)
        out += (s ? " " : "") + (table.HandValue(s) ? std::to_string(CardType::Value(table.HandValue(s))) : std::string("-"));
    out += "] open {";
    bool first = true;
    for (int c = 0; c < table.Level().Count(); ++c) {
        if (table.PlaceOf(c) != TableState::Place::Open) continue;
        const CardKind kind = table.KindOf(c);
        std::string what = kind == CardKind::Hammer ? "H" : kind == CardKind::Wild ? "W" : std::to_string(CardType::Value(table.ValueOf(c)));
        if (kind == CardKind::Ascending) what += "^";
        if (kind == CardKind::Descending) what += "v";
        if (table.IceOf(c) > 0) what += "*" + std::to_string(table.IceOf(c));
        out += (first ? "" : " ") + std::to_string(c) + ":" + what;
        first = false;
    }
    // A top of 0 leaves the "top" part out. The wild card is tested before its value is asked for,
    // since it prints as "W" and not as a number.
    const int top = table.DeckTop();
    out += "} deck " + std::to_string(table.ClosedDeckCards()) + "+" + std::to_string(table.OpenDeckCards()) +
           (top ? " top " + (top == CardType::Wild ? std::string("W") : std::to_string(CardType::Value(top))) : "");
    out += " table " + std::to_string(table.CardsOnTable()) + " wild " + std::to_string(table.WildCards()) +
           " discards " + std::to_string(table.Discards());
    return out;
}

// Plays one game with the given seed and look-ahead depth, printing the table and the move at each
// callback. It takes the level's helpers as ForLevel gives them, so the wild card and discard
// options have no effect here. An unreadable level and a game not won both return 1.
int Trace(const std::string& directory, int number, uint64_t seed, int depth) {
    const std::optional<LevelRecord> level = LevelFile::Read(directory + "/Level" + std::to_string(number) + ".json");
    if (!level) return 1;
    const LevelTrial::Result result = LevelTrial::Play(
        *level, TableHelpers::ForLevel(number), seed, depth, [](const TableState& table, const TableMove& move) {
            std::printf("%s\n    %s\n", Describe(table).c_str(), move.ToString().c_str());
        });
    // Indexed by the number of the outcome, so the texts must stay in the order of the Outcome
    // enumerators, and a new outcome needs its text here.
    static const char* ends[] = {"won", "bombed", "stuck", "too large"};
    std::printf("%s after %d moves, %d cards left\n", ends[static_cast<int>(result.End)], result.Moves, result.CardsLeft);
    return result.End == LevelTrial::Outcome::Won ? 0 : 1;
}

}  // namespace

// A trace replaces the check altogether. Otherwise each level goes through the rules, the report
// and two rounds of trial games, and gets one line of the table; its faults are gathered as notes,
// so one bad level does not stop the run.
int main(int argc, char** argv) {
    CLI::App app{"Checks the level files and reports how winnable each one is"};
    std::string directory = std::string(PARLOUR_ASSETS_DIR) + "/SavedLevels";
    int first = 1, last = 55, seeds = 200, depth = 2;
    uint64_t firstSeed = 1;
    // hardware_concurrency may return 0, and a single core halves to 0 as well; the maximum keeps
    // at least one thread. Eight cores give 4.
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
    int wildCards = 0, discards = 0;
    int trace = 0;
    app.add_option("--dir", directory, "folder holding Level1.json ...");
    app.add_option("--first", first, "first level to check");
    app.add_option("--last", last, "last level to check");
    app.add_option("--seeds", seeds, "loads of each level to play");
    app.add_option("--first-seed", firstSeed, "seed of the first load");
    app.add_option("--depth", depth, "how many moves the traced player looks ahead");
    app.add_option("--threads", threads, "loads played at once");
    app.add_option("--wild-cards", wildCards, "wild cards the player brings into each level");
    app.add_option("--discards", discards, "discards the player brings into each level");
    app.add_option("--trace", trace, "print every move of this seed's game of level --first");
    CLI11_PARSE(app, argc, argv);
    // Zero stands for no trace, so the seeds that can be traced start at 1.
    if (trace > 0) return Trace(directory, first, static_cast<uint64_t>(trace), depth);

    std::printf("%5s %5s %6s %4s %4s %6s  %-28s %7s %7s %6s  %s\n", "level", "cards", "layers", "open", "deck", "random",
                "specials", "wins 1", "wins 2", "moves", "problems");
    int failures = 0;
    for (int number = first; number <= last; ++number) {
        const std::string path = directory + "/Level" + std::to_string(number) + ".json";
        const std::optional<LevelRecord> level = LevelFile::Read(path);
        // Counted as a failure and skipped at once, because everything below dereferences the
        // record.
        if (!level) {
            std::printf("%5d unreadable: %s\n", number, path.c_str());
            ++failures;
            continue;
        }
        const std::vector<std::string> problems = LevelRules::Check(*level, number);
        const LevelReport report = LevelReport::Of(*level);
        TableHelpers helpers = TableHelpers::ForLevel(number);
        // The options replace the counts that ForLevel set, even at their default of 0, so a plain
        // run tests the levels without wild cards or discards brought along.
        helpers.WildCards = wildCards;
        helpers.Discards = discards;
        // The player that looks one move ahead and the one that looks two ahead must both win.
        LevelTrial::Summary summaries[2];
        // Both players get the same first seed and number of loads, so their win rates differ by
        // depth and not by the choice of seeds. The --depth option plays no part here.
        for (int d = 0; d < 2; ++d) summaries[d] = LevelTrial::PlaySeeds(*level, helpers, firstSeed, seeds, threads, d + 1);
        std::string notes;
        auto note = [&](const std::string& text) { notes += (notes.empty() ? "" : "; ") + text; };
        for (const std::string& p : problems) note(p);
        bool winnable = true;
        for (const LevelTrial::Summary& s : summaries) {
            // The small margin keeps a rate that equals the required one from failing through
            // rounding. Bombed games are noted, but do not fail a level by themselves.
            winnable &= s.WinRate() + 1e-9 >= report.RequiredWinRate();
            if (s.Bombed > 0) note(std::to_string(s.Bombed) + " bombed");
        }
        if (!winnable) note("wins too rarely");
        // Adds 1 at most, so a level that breaks rules and is also won too rarely counts once.
        failures += !problems.empty() || !winnable;
        // The win rates are fractions, printed as percentages; the average of moves is that of the
        // player looking two moves ahead.
        std::printf("%5d %5d %6d %4d %4d %6d  %-28s %6.1f%% %6.1f%% %6.1f  %s\n", number, report.Cards, report.Layers,
                    report.OpenAtStart, level->DeckSize, report.Random, report.Specials().c_str(),
                    100.0 * summaries[0].WinRate(), 100.0 * summaries[1].WinRate(), summaries[1].AverageMoves,
                    notes.empty() ? "ok" : notes.c_str());
        // Shows each level as soon as it is done, even when the output goes to a pipe or a file
        // and would otherwise be held back.
        std::fflush(stdout);
    }
    // Unreadable levels are part of both numbers, as the total comes from the range asked for and
    // not from the files found.
    std::printf("%d of %d levels fall short\n", failures, last - first + 1);
    return failures == 0 ? 0 : 1;
}
