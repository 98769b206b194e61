#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/editor/ChildProcess.h"
#include "content/judge/LevelJudge.h"

namespace content {

// The level judge on an edited level: plays from Seeds seeds, each in a child process of the
// judge program, a few at once, and tallies how they ended and what they spent.
class JudgeRun {
public:
    static constexpr int Seeds = 20;
    static constexpr int AtOnce = 4;
    static constexpr const char* JudgeProgram = "leveljudge";

    struct Summary {
        int Plays = 0;    // plays that gave a result
        int Missing = 0;  // plays that gave none
        int Wins = 0;
        double Moves = 0.0, DeckCards = 0.0, Discards = 0.0, WildCards = 0.0;  // means per play
        int WinRate() const { return Plays ? 100 * Wins / Plays : 0; }
    };

    // Starts judging level file `levelIndex` of the assets folder with the judge program.
    JudgeRun(std::string judgeProgram, int levelIndex, std::string assetsDir);

    // Starts and collects plays; answers whether any is still to come.
    bool Poll();
    // 0..1, the share of plays that have ended.
    float Progress() const { return static_cast<float>(_ended) / static_cast<float>(Seeds); }
    Summary Tally() const;

private:
    std::string _program;
    int _level;
    std::string _assets;
    int _started = 0;
    int _ended = 0;
    std::vector<std::unique_ptr<ChildProcess>> _running;
    std::vector<LevelJudge::Run> _runs;
};

}  // namespace content
