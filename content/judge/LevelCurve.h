#pragma once
#include <map>
#include <string>

#include "content/autoplay/Autoplay.h"
#include "content/judge/CurveChecks.h"

namespace content {

// What the level judge measured of one level: how its plays ended with every helper, how
// often the bot won it with no wild card and no discard from the slots, and the helpers (deck
// cards, discards, wild cards) its wins took.
struct LevelTally {
    int Runs = 0;
    int Errors = 0;  // plays that gave no result
    std::map<Autoplay::Outcome, int> Ends;
    long Moves = 0;
    long DeckOnWins = 0, DiscardsOnWins = 0, WildOnWins = 0;
    int FreeRuns = 0, FreeWins = 0;

    void Add(const Autoplay::LevelResult& result);
    void AddFree(const Autoplay::LevelResult& result);

    int Count(Autoplay::Outcome end) const { return Ends.contains(end) ? Ends.at(end) : 0; }
    int Wins() const { return Count(Autoplay::Outcome::Won); }
    double WinRate() const { return Runs ? 100.0 * Wins() / Runs : 0.0; }
    double FreeWinRate() const { return FreeRuns ? 100.0 * FreeWins / FreeRuns : 0.0; }
    double MeanMoves() const { return Runs ? static_cast<double>(Moves) / Runs : 0.0; }
    double PerWin(long total) const { return Wins() ? static_cast<double>(total) / Wins() : 0.0; }
    double HelpersPerWin() const { return PerWin(DeckOnWins + DiscardsOnWins + WildOnWins); }
};

// The difficulty curve over the levels judged: a table a line a level, the bands of five
// levels, and a plot of both measures for a designer to look at.
class LevelCurve {
public:
    static constexpr int BandSize = 5;

    std::map<int, LevelTally> Levels;

    // Bars: the win rate each level must reach (0 for a level without one).
    std::string Table(const std::map<int, int>& bars) const;
    std::string Bands() const;
    // False, with a log line, when the picture cannot be written.
    bool SavePlot(const std::string& path) const;

    struct Band {
        int First = 0, Last = 0;
        double FreeWinRate = 0.0;
        double HelpersPerWin = 0.0;
    };
    std::map<int, Band> BandAverages() const;
    // Both measures of every level, for the curve's checks.
    std::map<int, LevelMeasure> Measures() const;
};

}  // namespace content
