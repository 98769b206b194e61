#pragma once
#include <map>
#include <optional>
#include <set>

#include "content/judge/CurveChecks.h"
#include "tools/levels/GameVerdict.h"
#include "tools/levels/LevelRecord.h"

namespace LevelTools {

// The curve of the levels designed so far, as the level judge will check it: a design for the
// next level is kept only when the checks it completes pass, with a margin of helpers per win
// so that the order of two levels never hangs on a tenth of a helper.
class CurveSoFar {
public:
    static constexpr double HelpersMargin = 0.1;
    // Points of no-helper wins a band's last level may have to fall below the band before's average.
    static constexpr double LastLevelDrop = 12.5;
    static constexpr double OneSeed = 100.0 / 40;  // of the judge's forty
    // Times the band before's helpers per win a band's last level may have to take at most.
    static constexpr double LastLevelHelpers = 2.0;

    static content::LevelMeasure Of(const GameVerdict::Verdict& verdict) {
        return {verdict.Tally.FreeWinRate(), verdict.Tally.HelpersPerWin()};
    }

    // A level outside the run holds its kinds; it is measured only when designed.
    void Holds(int number, const LevelRecord& level) { _kinds[number] = content::KindsOf(level); }
    void Measured(int number, const LevelRecord& level, const GameVerdict::Verdict& verdict) {
        Holds(number, level);
        _levels[number] = Of(verdict);
    }

    bool IsHard(int number) const { return content::CurveChecks::IsHard(_levels, number); }
    // A level designed again so that the last of its band need not be a breather may not be hard.
    void KeepsEasy(int number) { _easy.insert(number); }

    // The first check the design would fail among those whose last level is its own. The
    // level before a band's last also leaves the last one room to make the band harder than
    // the one before: after a hard level the last must be a breather, won from a seed more,
    // and after any other it need not be won far less often than the band before on average.
    std::optional<content::CurveChecks::Finding> Misfit(int number, const LevelRecord& level, const GameVerdict::Verdict& verdict) const {
        CurveSoFar with = *this;
        with.Measured(number, level, verdict);
        for (const content::CurveChecks::Finding& finding : content::CurveChecks::Check(with._levels, with._kinds, HelpersMargin))
            if (!finding.Passed && finding.Level == number) return finding;
        if (_easy.contains(number) && content::CurveChecks::IsHard(with._levels, number))
            return content::CurveChecks::Finding{"breather", number, false, true,
                                                 "level " + std::to_string(number) + " would ask the band's last level to breathe"};
        constexpr int band = content::LevelCurve::BandSize;
        if ((number + 1) % band != 0) return std::nullopt;
        content::LevelMeasure before, sofar;
        for (int k = number - 2 * band + 2; k <= number; ++k) {
            if (!with._levels.contains(k)) return std::nullopt;
            content::LevelMeasure& sum = k <= number + 1 - band ? before : sofar;
            sum.FreeWinRate += with._levels.at(k).FreeWinRate;
            sum.HelpersPerWin += with._levels.at(k).HelpersPerWin;
        }
        // The last level's no-helper win rate must stay below the room, its helpers above the need.
        const double room = before.FreeWinRate - sofar.FreeWinRate;
        const double need = before.HelpersPerWin + band * HelpersMargin - sofar.HelpersPerWin;
        const bool cramped = (content::CurveChecks::IsHard(with._levels, number) ? room <= verdict.Tally.FreeWinRate() + OneSeed
                                                                                  : room <= before.FreeWinRate / band - LastLevelDrop) ||
                             need > LastLevelHelpers * before.HelpersPerWin / band;
        if (!cramped) return std::nullopt;
        return content::CurveChecks::Finding{"band", number, false, false,
                                             "level " + std::to_string(number) + " leaves the band's last level no room"};
    }

private:
    std::map<int, content::LevelMeasure> _levels;
    std::map<int, std::set<content::SpecialKind>> _kinds;
    std::set<int> _easy;
};

}  // namespace LevelTools
