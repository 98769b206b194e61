#pragma once
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "tools/levels/CoverMap.h"
#include "tools/levels/FirstLevel.h"
#include "tools/levels/LayoutFitter.h"
#include "tools/levels/LayoutShapes.h"
#include "tools/levels/LevelBlueprint.h"
#include "tools/levels/LevelReport.h"
#include "tools/levels/LevelRules.h"
#include "tools/levels/LevelTrial.h"
#include "tools/levels/SpecialPlacer.h"
#include "tools/levels/ValuePlanner.h"

namespace LevelTools {

// Designs one level: lays a shape out, places the special cards and the cards of drawn
// value, plans the fixed values, and keeps the first design that passes the rules and that
// the sensible players win often enough. The blueprint's shape is tried first with as many
// cards of drawn value as the blueprint asks for, then with fewer, then the other shapes.
class LevelDesigner {
public:
    struct Options {
        int Seeds = 200;        // loads played for the verdict, from seed 1 as levelcheck plays them
        int QuickSeeds = 40;    // loads played to throw out a weak design early
        int FreshSeeds = 400;   // loads from other seeds, so that a design is not kept for lucky draws
        uint64_t FreshSeed = 100001;
        int TriesPerStep = 8;   // designs tried for each shape and count of drawn cards
        int Threads = 1;
        double RandomWinRate = 0.94;  // asked of a design, above the check's bar so other loads pass too
    };

    struct Design {
        LevelRecord Level;
        LevelTrial::Summary Trial;
        int Attempts = 0;
        std::string Shape;
    };

    static std::optional<Design> Make(int number, const Options& options, uint64_t seed) {
        const TableHelpers helpers = TableHelpers::ForLevel(number);
        if (number == 1) return Verified(FirstLevel::Build(), number, helpers, options, 1, "tower");

        const LevelBlueprint blueprint = LevelBlueprint::ForLevel(number);
        std::mt19937 random(static_cast<uint32_t>(seed * 7919 + number));
        constexpr int shapes = sizeof(LayoutShapes::All) / sizeof(LayoutShapes::All[0]);
        int first = 0;
        while (LayoutShapes::All[first] != blueprint.Shape) ++first;
        const int fewest = blueprint.Random > 0 ? 1 : 0;
        int attempt = 0;
        for (int s = 0; s < shapes; ++s) {
            const LayoutShapes::Shape shape = LayoutShapes::All[(first + s) % shapes];
            if (!LayoutShapes::Carries(shape, blueprint.Cards)) continue;
            // The first shapes keep at least a third of the drawn cards the blueprint asks for.
            const int floor = s < 3 ? std::max(fewest, blueprint.Random / 3) : fewest;
            for (int randomCards = blueprint.Random; randomCards >= floor; --randomCards)
                for (int k = 0; k < options.TriesPerStep; ++k)
                    if (std::optional<Design> design =
                            Attempt(number, blueprint, shape, randomCards, helpers, options, ++attempt, random))
                        return design;
        }
        return std::nullopt;
    }

private:
    static std::optional<Design> Attempt(int number, const LevelBlueprint& blueprint, LayoutShapes::Shape shape,
                                         int randomCards, const TableHelpers& helpers, const Options& options,
                                         int attempt, std::mt19937& random) {
        std::optional<std::vector<CardRecord>> cards = LayoutFitter::Fit(LayoutShapes::Build(shape, blueprint.Cards, random));
        if (!cards || !CloseEnough(static_cast<int>(cards->size()), blueprint.Cards)) return std::nullopt;
        const CoverMap covers(*cards);
        if (!CoveredEnough(covers)) return std::nullopt;

        std::vector<CardRole> roles;
        const double lateBias = attempt % 3 == 0 ? 0.5 : 1.5;
        if (!SpecialPlacer::Place(*cards, covers, blueprint, randomCards, lateBias, random, roles)) return std::nullopt;
        ValuePlanner::Style style;
        style.ReserveSlots = blueprint.ReserveSlots;
        style.MergeChance = blueprint.MergeChance;
        style.LargestNew = blueprint.LargestNew;
        bool planned = false;
        for (int plan = 0; plan < 20 && !planned; ++plan) planned = ValuePlanner::Plan(*cards, roles, covers, style, random);
        if (!planned) return std::nullopt;

        LevelRecord level;
        level.LevelIndex = number;
        level.DeckSize = blueprint.DeckSize;
        level.Cards = *cards;
        return Verified(level, number, helpers, options, attempt, LayoutShapes::Name(shape));
    }

    static bool CloseEnough(int cards, int wanted) { return std::abs(cards - wanted) <= std::max(2, wanted / 8); }

    // Real covering: from ten cards on, at least a third of them start face down.
    static bool CoveredEnough(const CoverMap& covers) {
        int covered = 0;
        for (int i = 0; i < covers.Count(); ++i) covered += covers.IsCoveredAtStart(i);
        return covers.Count() < 10 || 3 * covered >= covers.Count();
    }

    // Both players, the one that looks only at its next move and the one that looks two
    // moves ahead, must win often enough: a design that only suits one way of playing is
    // not kept.
    static std::optional<Design> Verified(const std::optional<LevelRecord>& level, int number, const TableHelpers& helpers,
                                          const Options& options, int attempt, const std::string& shape) {
        if (!level || !LevelRules::Check(*level, number).empty()) return std::nullopt;
        const double wanted = LevelReport::Of(*level).FixedValues() ? 1.0 : options.RandomWinRate;
        const std::pair<uint64_t, int> rounds[] = {{1, options.QuickSeeds}, {1, options.Seeds}, {options.FreshSeed, options.FreshSeeds}};
        for (const auto& [first, seeds] : rounds)
            for (int depth : {1, 2})
                if (LevelTrial::PlaySeeds(*level, helpers, first, seeds, options.Threads, depth).WinRate() + 1e-9 < wanted)
                    return std::nullopt;
        return Design{*level, LevelTrial::PlaySeeds(*level, helpers, 1, options.Seeds, options.Threads, 2), attempt, shape};
    }
};

}  // namespace LevelTools
