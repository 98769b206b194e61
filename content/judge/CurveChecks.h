#pragma once
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/cards/LevelData.h"

namespace content {

// The kinds of special card a table can hold. A card with two layers of ice is double ice,
// one with a single layer is frozen; the hammers belong to the ice.
enum class SpecialKind { TableWild, FrozenAndHammer, DoubleIce, Bomb, Ascending, Descending };

const char* NameOf(SpecialKind kind);
std::set<SpecialKind> KindsOf(const LevelEditors::SavingSystem::LevelData& level);

// How hard a level measured: its win rate with no wild card and no discard, and the helpers
// (deck cards, discards, wild cards) its wins took.
struct LevelMeasure {
    double FreeWinRate = 0.0;
    double HelpersPerWin = 0.0;
};

// Whether a curve rises and breathes:
//  - bands of five levels get harder by both measures, band after band (fewer no-helper wins
//    and more helpers per win than the band before);
//  - a hard level, one won with no helper less often than the level before it, is followed
//    by a breather, a level easier than it;
//  - the first level of each kind of special card holds that kind alone and is easier than
//    both its neighbours.
// Easier means won with no helper more often, or as often with fewer helpers per win. The
// margin asks that many more helpers of the harder of two levels won as often, so that a
// design's place never hangs on a fraction of a helper.
class CurveChecks {
public:
    struct Finding {
        std::string Rule;  // "band", "breather", "first of a kind"
        int Level = 0;     // the last level the finding looks at, the one to design anew
        bool Passed = true;
        bool WantsEasier = false;  // of a failed finding: whether its level should be easier
        std::string Text;
    };

    static bool Easier(const LevelMeasure& a, const LevelMeasure& b, double margin = 0.0);
    static bool IsHard(const std::map<int, LevelMeasure>& levels, int level);

    // Checks what the measured levels allow: a band when all its levels are measured, a pair
    // of neighbours when both are. A level's kinds are read from its file.
    static std::vector<Finding> Check(const std::map<int, LevelMeasure>& levels,
                                      const std::map<int, std::set<SpecialKind>>& kinds, double margin = 0.0);
    // A line a finding and a count of the passes, for the judge's report.
    static std::string Report(const std::vector<Finding>& findings);
};

}  // namespace content
