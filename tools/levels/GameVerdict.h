#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "content/judge/ChildRuns.h"
#include "content/judge/LevelCurve.h"
#include "content/judge/LevelJudge.h"
#include "tools/levels/DesignFolder.h"
#include "tools/levels/LevelFile.h"

namespace LevelTools {

// The real game's verdict on a designed level: the level judge plays it from the judge's
// seeds, with every helper and with no wild card or discard, each play in a child process. The
// level is laid into a copy of the assets of its own beside the stock table the designs are
// played with, so the player brings what the judge gives a player there and the verdict is
// the judge's.
class GameVerdict {
public:
    // Per cent of plays a design must win with every helper: one seed in forty above the
    // judge's 90 %, since the stock played with is the median player's and half bring less.
    static constexpr double Bar = 92.5;
    static constexpr double ShortRunBar = 90.0;
    static constexpr int ShortRun = 20;  // the seeds the full test run judges with

    struct Options {
        std::string Judge;   // the level judge program
        std::string Assets;  // the assets the level is played among
        std::string Stock;   // the stock table the player brings along; none when empty
        int Seeds = 40;
        int Jobs = 6;
    };

    struct Verdict {
        content::LevelTally Tally;
        int ShortRunWins = 0;
        bool Played = false;

        // Won often enough from every seed and from the short run's seeds.
        bool PassesBar() const {
            return Played && Tally.Count(content::Autoplay::Outcome::Stuck) == 0 && Tally.Errors == 0 && Tally.WinRate() >= Bar &&
                   100.0 * ShortRunWins >= ShortRunBar * std::min(ShortRun, Tally.Runs);
        }
    };

    static Verdict Judge(const LevelRecord& level, int number, const Options& options) {
        Verdict verdict;
        const DesignFolder folder(options.Assets);
        if (folder.Path().empty() || !LevelFile::Save(folder.LevelPath(number).string(), level)) return verdict;
        std::error_code error;
        if (!options.Stock.empty() && std::filesystem::exists(options.Stock))
            std::filesystem::copy_file(options.Stock, folder.Path() / content::LevelJudge::StockFile, error);
        std::vector<std::string> commands;
        for (int s = 1; s <= options.Seeds; ++s)
            for (const char* way : {"", " --no-helpers"})
                commands.push_back(content::ChildRuns::Quoted(options.Judge) + " --play " + std::to_string(number) + " --seed " +
                                   std::to_string(s) + way + " --assets " + content::ChildRuns::Quoted(folder.Path().string()));
        std::vector<bool> answered(commands.size(), false);
        content::ChildRuns::Run(commands, options.Jobs, [&](size_t index, const std::string& line) {
            const auto run = content::LevelJudge::ParseLine(line);
            if (!run) return;
            answered[index] = true;
            if (index % 2 == 1) return verdict.Tally.AddFree(run->Result);
            verdict.Tally.Add(run->Result);
            verdict.ShortRunWins += run->Seed <= ShortRun && run->Result.End == content::Autoplay::Outcome::Won;
        });
        for (size_t i = 0; i < answered.size(); ++i) verdict.Tally.Errors += !answered[i] && i % 2 == 0;
        verdict.Played = true;
        return verdict;
    }
};

}  // namespace LevelTools
