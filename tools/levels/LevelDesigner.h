#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tools/levels/CoverMap.h"
#include "tools/levels/CurveSoFar.h"
#include "tools/levels/FirstLevel.h"
#include "tools/levels/GameVerdict.h"
#include "tools/levels/LayoutFitter.h"
#include "tools/levels/LayoutShapes.h"
#include "tools/levels/LayoutVariety.h"
#include "tools/levels/LevelBlueprint.h"
#include "tools/levels/LevelReport.h"
#include "tools/levels/LevelRules.h"
#include "tools/levels/LevelTrial.h"
#include "tools/levels/SpecialPlacer.h"
#include "tools/levels/ValuePlanner.h"

namespace LevelTools {

// Designs one level in a shape: lays the shape out, places the special cards and the cards of
// drawn value, plans the fixed values, throws out what the fast model of the table already
// loses or what looks too much like another level, and asks the real game for the verdict.
// A hardness between 0 and 1 sets how many values are drawn, how often the plan merges and
// how large the deck is; it is searched, halving its steps, until the game's win rate with no
// wild card or discard comes close to the level's target, while the level is still won from
// nine seeds in ten with every helper and keeps the curve's checks (a design that fails one is
// made easier or harder as the check asks).
class LevelDesigner {
public:
    static constexpr int MaxShift = 90;  // hundredths of a unit a layout is moved at most
    struct Options {
        int ModelSeeds = 40;   // loads the fast model plays to throw out a weak design early
        double ModelWinRate = 0.8;
        int LayoutsPerStep = 120;  // layouts drawn for one hardness before it is eased
        int TriesPerStep = 12;    // of them, designs the fast model plays
        int Steps = 8;          // hardnesses tried
        double Tolerance = 3.0;  // points from the target that are close enough
        double Reach = 7.5;      // points from the target a design may be kept at
        int Threads = 1;
        bool Verbose = false;  // a line on the error output for every hardness tried
        GameVerdict::Options Game;
    };

    struct Design {
        LevelRecord Level;
        GameVerdict::Verdict Verdict;
        double Hardness = 0.0;
        std::string Shape;
    };

    static std::optional<Design> Make(int number, LayoutShapes::Shape shape, double target, const std::vector<LevelRecord>& others,
                                      const CurveSoFar& curve, const Options& options, uint64_t seed) {
        std::mt19937 random(static_cast<uint32_t>(seed * 7919 + number));
        if (number == 1) {
            const std::optional<LevelRecord> first = FirstLevel::Build();
            if (!first) return std::nullopt;
            Design design{*first, GameVerdict::Judge(*first, number, options.Game), 0.0, "towers"};
            if (!design.Verdict.PassesBar() || curve.Misfit(number, design.Level, design.Verdict)) return std::nullopt;
            return design;
        }
        const LevelBlueprint blueprint = LevelBlueprint::ForLevel(number);
        std::optional<Design> best;
        double low = 0.0, high = 1.0, hardness = 0.5;
        for (int step = 0; step < options.Steps; ++step) {
            std::optional<LevelRecord> level = Candidate(number, Tuned(blueprint, hardness), shape, others, options, random);
            const double tried = hardness;
            bool easier = true;
            if (!level && options.Verbose) std::fprintf(stderr, "  %s hardness %.2f: no layout passed the model\n", LayoutShapes::Name(shape), tried);
            if (level) {
                GameVerdict::Verdict verdict = GameVerdict::Judge(*level, number, options.Game);
                const std::optional<content::CurveChecks::Finding> misfit =
                    verdict.PassesBar() ? curve.Misfit(number, *level, verdict) : std::nullopt;
                if (options.Verbose)
                    std::fprintf(stderr, "  %s hardness %.2f: wins %.1f%%, free %.1f%%, helpers %.2f, %s\n", LayoutShapes::Name(shape), tried,
                                 verdict.Tally.WinRate(), verdict.Tally.FreeWinRate(), verdict.Tally.HelpersPerWin(),
                                 !verdict.PassesBar() ? "below the bar" : (misfit ? misfit->Text.c_str() : "passes"));
                if (misfit) {
                    easier = misfit->WantsEasier;
                } else if (verdict.PassesBar()) {
                    const double free = verdict.Tally.FreeWinRate();
                    const bool closer = !best || std::fabs(free - target) < std::fabs(best->Verdict.Tally.FreeWinRate() - target);
                    if (closer && std::fabs(free - target) <= options.Reach)
                        best = Design{*level, verdict, tried, LayoutShapes::Name(shape)};
                    if (std::fabs(free - target) <= options.Tolerance) break;
                    easier = free < target;
                }
            }
            if (easier) high = hardness;
            else low = hardness;
            hardness = 0.5 * (low + high);
        }
        return best;
    }

private:
    // The blueprint at a hardness: 0.5 keeps it as it is.
    static LevelBlueprint Tuned(LevelBlueprint b, double hardness) {
        const double ease = 0.5 - hardness;
        b.Random = std::max(b.Random > 0 ? 1 : 0, static_cast<int>(std::lround(b.Random * (0.3 + 1.4 * hardness))));
        b.MergeChance = std::clamp(b.MergeChance + 0.2 * ease, 0.4, 0.85);
        if (hardness < 0.3) b.ReserveSlots = 1;
        if (hardness > 0.75) b.ReserveSlots = 0;
        if (b.DeckSize > 0) b.DeckSize = std::max(2, b.DeckSize + static_cast<int>(std::lround(6 * ease)));
        return b;
    }

    static std::optional<LevelRecord> Candidate(int number, const LevelBlueprint& blueprint, LayoutShapes::Shape shape,
                                                const std::vector<LevelRecord>& others, const Options& options, std::mt19937& random) {
        const TableHelpers helpers = TableHelpers::ForLevel(number);
        int fit = 0, alike = 0, covered = 0, placed = 0, planned = 0, model = 0;
        for (int attempt = 0; attempt < options.LayoutsPerStep && model + planned + placed < options.TriesPerStep; ++attempt) {
            std::optional<std::vector<CardRecord>> cards = LayoutFitter::Fit(LayoutShapes::Build(shape, blueprint.Cards, random));
            if (!cards || !CloseEnough(static_cast<int>(cards->size()), blueprint.Cards)) {
                ++fit;
                continue;
            }
            Shift(*cards, random);
            if (std::any_of(others.begin(), others.end(), [&](const LevelRecord& other) { return LayoutVariety::TooAlike(*cards, other.Cards); }))
            {
                ++alike;
                continue;
            }
            const CoverMap covers(*cards);
            if (!CoveredEnough(*cards, covers)) {
                ++covered;
                continue;
            }
            std::vector<CardRole> roles;
            const double lateBias = attempt % 3 == 0 ? 0.5 : 1.5;
            if (!SpecialPlacer::Place(*cards, covers, blueprint, blueprint.Random, lateBias, random, roles)) {
                ++placed;
                continue;
            }
            ValuePlanner::Style style;
            style.ReserveSlots = blueprint.ReserveSlots;
            style.MergeChance = blueprint.MergeChance;
            style.LargestNew = blueprint.LargestNew;
            bool done = false;
            for (int plan = 0; plan < 20 && !done; ++plan) done = ValuePlanner::Plan(*cards, roles, covers, style, random);
            if (!done) {
                ++planned;
                continue;
            }
            LevelRecord level;
            level.LevelIndex = number;
            level.DeckSize = blueprint.DeckSize;
            level.Cards = *cards;
            if (!LevelRules::Check(level, number).empty()) continue;
            if (!ModelWins(level, helpers, options)) {
                ++model;
                continue;
            }
            return level;
        }
        if (options.Verbose) std::fprintf(stderr, "  fit %d alike %d covered %d placed %d planned %d model %d\n", fit, alike, covered, placed, planned, model);
        return std::nullopt;
    }

    // The fast model's sensible players, looking one and two moves ahead, win the first loads
    // (every one of a table of fixed values, all but two of ten otherwise, never bombed), and the
    // farther-looking one most of many loads.
    static bool ModelWins(const LevelRecord& level, const TableHelpers& helpers, const Options& options) {
        const bool fixed = LevelReport::Of(level).FixedValues();
        const int seeds = fixed ? 5 : 10;
        for (int depth : {1, 2}) {
            const LevelTrial::Summary first = LevelTrial::PlaySeeds(level, helpers, 1, seeds, 1, depth);
            if (first.Wins < (fixed ? seeds : seeds - 2) || first.Bombed > 0) return false;
        }
        return LevelTrial::PlaySeeds(level, helpers, 1, options.ModelSeeds, options.Threads, 2).WinRate() + 1e-9 >= options.ModelWinRate;
    }

    // Moves the whole layout a little off the table's middle, where it stays on the table, so
    // that layouts of one family do not lay their cards on the same spots.
    static void Shift(std::vector<CardRecord>& cards, std::mt19937& random) {
        std::uniform_int_distribution<int> hundredths(-MaxShift, MaxShift);
        const float dx = hundredths(random) / 100.0f, dy = hundredths(random) / 100.0f;
        for (const CardRecord& card : cards)
            if (!TableGeometry::InsideTable(card.InitPos.x + dx, card.InitPos.y + dy)) return;
        for (CardRecord& card : cards) card.InitPos += glm::vec3(dx, dy, 0.0f);
    }

    static bool CloseEnough(int cards, int wanted) { return std::abs(cards - wanted) <= std::max(2, wanted / 8); }

    // Real covering: at least three layers, and at least half of the cards start face down.
    static bool CoveredEnough(const std::vector<CardRecord>& cards, const CoverMap& covers) {
        std::set<int> layers;
        int covered = 0;
        for (int i = 0; i < covers.Count(); ++i) {
            covered += covers.IsCoveredAtStart(i);
            layers.insert(cards[i].LayerZ);
        }
        return layers.size() >= 3 && 2 * covered >= covers.Count();
    }
};

}  // namespace LevelTools
