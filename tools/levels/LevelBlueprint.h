#pragma once
#include <algorithm>
#include <cmath>

#include "tools/levels/TableHelpers.h"

namespace LevelTools {

// What a level should hold, by its place in the game: the table grows from about eight cards
// to nearly sixty and the deck from three cards at level 5 to fifteen; cards of drawn value
// come in from level 6. Each kind of special card first comes alone, on the easy first level
// of a band (a table wild card at 11, frozen cards and hammers at 16, ascending at 21, bombs
// at 26, double ice at 31, descending at 36); later levels combine the kinds and use more of
// them. Levels come in bands of five that get harder by band, each band a breather, a hard
// level, a breather, an easy level and a hard one: every hard level is followed by an easier
// one, as the level judge checks.
struct LevelBlueprint {
    static constexpr int RandomFromLevel = 6;
    static constexpr int WildIntro = 11;
    static constexpr int FrozenIntro = 16;
    static constexpr int AscendingIntro = 21;
    static constexpr int BombIntro = 26;
    static constexpr int DoubleIceIntro = 31;
    static constexpr int DescendingIntro = 36;
    static constexpr int LastLevel = 55;
    static constexpr int BandSize = 5;

    int Cards = 8;
    int DeckSize = 0;
    int Random = 0;
    int Wild = 0;
    int Frozen = 0;  // frozen cards; the first DoubleIced of them have two layers of ice
    int DoubleIced = 0;
    int Ascending = 0;
    int Descending = 0;
    int Bombs = 0;
    int BombSpareLow = 10, BombSpareHigh = 20;  // moves a bomb's counter leaves beyond what reaching it takes
    // How the values are laid: hand slots the plan keeps free, and how often a card merges
    // into the hand rather than taking a slot of its own.
    int ReserveSlots = 1;
    double MergeChance = 0.7;
    int LargestNew = 3;  // largest type a card starting a slot may have: 8 early, 32 late
    // The share of plays the bot should win with no wild card and no discard (per cent).
    double FreeWinTarget = 100.0;
    bool Intro = false;  // the first level of a kind of special card

    static LevelBlueprint ForLevel(int number) {
        LevelBlueprint b;
        static constexpr int Wobble[] = {0, 2, -1, 1, -2, 0, 1};
        b.Cards = std::max(8, static_cast<int>(std::lround(8 + (number - 2) * 0.9)) + (number > 3 ? Wobble[number % 7] : 0));
        if (number >= TableHelpers::DeckLevel)
            b.DeckSize = std::min(15, 3 + static_cast<int>(std::lround((number - TableHelpers::DeckLevel) * 12.0 / 50.0)));
        if (number >= RandomFromLevel) {
            const double share = 0.05 + 0.25 * (number - RandomFromLevel) / double(LastLevel - RandomFromLevel);
            b.Random = std::max(1, static_cast<int>(std::lround(share * b.Cards)));
        }
        b.Intro = number == WildIntro || number == FrozenIntro || number == AscendingIntro || number == BombIntro ||
                  number == DoubleIceIntro || number == DescendingIntro;
        if (b.Intro) {
            b.Wild = number == WildIntro;
            b.Frozen = number == FrozenIntro || number == DoubleIceIntro;
            b.DoubleIced = number == DoubleIceIntro;
            b.Ascending = number == AscendingIntro;
            b.Bombs = number == BombIntro;
            b.Descending = number == DescendingIntro;
        } else {
            PlaceSpecials(number, b);
        }
        const int spareDrop = std::max(0, number - BombIntro) / 5;  // bombs count tighter later
        b.BombSpareLow = std::max(4, 12 - spareDrop);
        b.BombSpareHigh = std::max(8, 20 - 2 * spareDrop);
        b.ReserveSlots = number <= 15 ? 1 : (number % 2 == 0 ? 1 : 0);
        b.MergeChance = number <= 4 ? 0.75 : (number <= 20 ? 0.65 : 0.58);
        b.LargestNew = number < 10 ? 3 : (number < 30 ? 4 : 5);
        b.FreeWinTarget = FreeWinTargetOf(number, b.Intro);
        return b;
    }

    // Bands lose 1.6 points of no-helper wins each; within a band the breathers stand above
    // the band's line and the hard levels below it. A new kind comes on a breather well above.
    static constexpr double BandStep = 1.6;
    static double BandLine(int number) { return 100.0 - BandStep * ((number - 1) / BandSize); }
    static double FreeWinTargetOf(int number, bool intro) {
        static constexpr double Offset[BandSize] = {2.0, -2.0, 2.0, 3.5, -3.0};
        const int place = (number - 1) % BandSize;
        const double offset = intro ? std::max(Offset[place], 4.0) : Offset[place];
        return std::min(100.0, BandLine(number) + offset);
    }

private:
    // After their first levels the kinds come back in turn, more of them and together.
    static void PlaceSpecials(int number, LevelBlueprint& b) {
        if (number > WildIntro && number % 4 == 2) b.Wild = number >= 40 ? 2 : 1;
        if (number > FrozenIntro && number % 3 == 1) {
            b.Frozen = number >= 45 ? 3 : (number >= 33 ? 2 : 1);
            // Three frozen cards come with single ice: four hammers would crowd the table.
            b.DoubleIced = number > DoubleIceIntro && number % 2 == 1 && b.Frozen < 3 ? 1 : 0;
        }
        if (number > AscendingIntro && number % 3 == 2) {
            if (number > DescendingIntro && number % 2 == 0) b.Descending = 1;
            else b.Ascending = 1;
            if (number >= 44) b.Ascending = b.Descending = 1;
        }
        if (number > BombIntro && number % 3 == 0) b.Bombs = number >= 45 && number % 2 == 1 ? 2 : 1;
    }
};

}  // namespace LevelTools
