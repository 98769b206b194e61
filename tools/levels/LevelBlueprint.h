#pragma once
#include <algorithm>
#include <cmath>

#include "tools/levels/LayoutShapes.h"
#include "tools/levels/TableHelpers.h"

namespace LevelTools {

// What a level should hold, by its place in the game: the table grows from about eight
// cards to nearly sixty, the deck from three cards at level 5 to fifteen, cards of drawn
// value come in from level 6 and take a growing share, and the special cards arrive one
// kind at a time and stay sparse.
struct LevelBlueprint {
    static constexpr int RandomFromLevel = 6;
    static constexpr int WildFromLevel = 12;
    static constexpr int FrozenFromLevel = 15;
    static constexpr int SteppersFromLevel = 20;
    static constexpr int BombsFromLevel = 25;
    static constexpr int LastLevel = 55;

    int Cards = 8;
    int DeckSize = 0;
    int Random = 0;
    int Wild = 0;
    int Frozen = 0;  // frozen cards, each with Ice layers and as many hammers
    int Ice = 1;
    int Ascending = 0;
    int Descending = 0;
    int Bombs = 0;
    // How the values are laid: hand slots the plan keeps free, and how often a card merges
    // into the hand rather than taking a slot of its own.
    int ReserveSlots = 1;
    double MergeChance = 0.7;
    int LargestNew = 3;  // largest type a card starting a slot may have: 8 early, 32 late
    LayoutShapes::Shape Shape = LayoutShapes::Shape::Pyramid;

    static LevelBlueprint ForLevel(int number) {
        LevelBlueprint b;
        static constexpr int Wobble[] = {0, 2, -1, 1, -2, 0, 1};
        b.Cards = std::max(8, static_cast<int>(std::lround(8 + (number - 2) * 0.92)) + (number > 3 ? Wobble[number % 7] : 0));
        if (number >= TableHelpers::DeckLevel)
            b.DeckSize = std::min(15, 3 + static_cast<int>(std::lround((number - TableHelpers::DeckLevel) * 12.0 / 50.0)));
        if (number >= RandomFromLevel) {
            const double share = 0.05 + 0.25 * (number - RandomFromLevel) / double(LastLevel - RandomFromLevel);
            b.Random = std::max(1, static_cast<int>(std::lround(share * b.Cards)));
        }
        if (number >= WildFromLevel && number % 4 == 0) b.Wild = number >= 40 ? 2 : 1;
        if (number >= FrozenFromLevel && number % 3 == 0) {
            b.Frozen = 1;
            b.Ice = number >= 27 && number % 9 == 0 ? 2 : 1;
        }
        if (number >= SteppersFromLevel && number % 3 == 2) {
            (number % 2 == 0 ? b.Ascending : b.Descending) = 1;
            if (number >= 38) b.Ascending = b.Descending = 1;
        }
        if (number >= BombsFromLevel && number % 3 == 1) b.Bombs = 1;
        b.ReserveSlots = number <= 15 ? 1 : (number % 2 == 0 ? 1 : 0);
        b.MergeChance = number <= 4 ? 0.75 : (number <= 20 ? 0.65 : 0.58);
        b.LargestNew = number < 10 ? 3 : (number < 30 ? 4 : 5);
        b.Shape = ShapeFor(number, b.Cards);
        return b;
    }

    // Shapes take turns; one that cannot carry the table gives way to piles.
    static LayoutShapes::Shape ShapeFor(int number, int cards) {
        constexpr int count = sizeof(LayoutShapes::All) / sizeof(LayoutShapes::All[0]);
        const LayoutShapes::Shape shape = LayoutShapes::All[(number * 4) % count];
        return LayoutShapes::Carries(shape, cards) ? shape : LayoutShapes::Shape::Piles;
    }
};

}  // namespace LevelTools
