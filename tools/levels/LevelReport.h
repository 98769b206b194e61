#pragma once
#include <set>
#include <string>

#include "tools/levels/CardType.h"
#include "tools/levels/CoverMap.h"
#include "tools/levels/LevelRecord.h"

namespace LevelTools {

// What a level holds, counted for the check's report and for the win-rate bar it must pass.
struct LevelReport {
    int Cards = 0;
    int Layers = 0;
    int OpenAtStart = 0;
    int Random = 0;
    int Hammers = 0;
    int Ice = 0;
    int Bombs = 0;
    int Wild = 0;
    int Steppers = 0;  // ascending and descending cards

    static LevelReport Of(const LevelRecord& level) {
        LevelReport report;
        const CoverMap covers(level.Cards);
        std::set<int> layers;
        for (size_t i = 0; i < level.Cards.size(); ++i) {
            const CardRecord& card = level.Cards[i];
            ++report.Cards;
            layers.insert(card.LayerZ);
            report.OpenAtStart += !covers.IsCoveredAtStart(static_cast<int>(i));
            report.Random += card.TypeID == CardType::Random;
            report.Hammers += card.TypeID == CardType::Hammer;
            report.Ice += card.FrozenCount;
            report.Bombs += card.TypeID == CardType::Bomb;
            report.Wild += card.IsWildCard;
            report.Steppers += card.TypeID == CardType::Ascending || card.TypeID == CardType::Descending;
        }
        report.Layers = static_cast<int>(layers.size());
        return report;
    }

    // A table whose values are all written in the file; only the deck is left to chance.
    bool FixedValues() const { return Random == 0 && Steppers == 0; }

    // The share of loads the sensible player must win: every one for a table of fixed values,
    // nine in ten when values are drawn at load.
    double RequiredWinRate() const { return FixedValues() ? 1.0 : 0.9; }

    std::string Specials() const {
        std::string out;
        auto add = [&](int count, const char* what) {
            if (count == 0) return;
            if (!out.empty()) out += ", ";
            out += std::to_string(count) + " " + what;
        };
        add(Hammers, "hammer");
        add(Ice, "ice");
        add(Bombs, "bomb");
        add(Wild, "wild");
        add(Steppers, "asc/desc");
        return out.empty() ? "-" : out;
    }
};

}  // namespace LevelTools
