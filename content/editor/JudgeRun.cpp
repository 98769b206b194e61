/*
 * Plays one level from many seeds in child processes and turns what they print into averages. Poll
 * is to be called until it answers false: it first fills the free places with new children, then
 * takes the results of those that have ended. Tally works on the results so far, so it can be
 * asked before the end.
 */
#include "content/editor/JudgeRun.h"

namespace content {

JudgeRun::JudgeRun(std::string judgeProgram, int levelIndex, std::string assetsDir)
    : _program(std::move(judgeProgram)), _level(levelIndex), _assets(std::move(assetsDir)) {}

bool JudgeRun::Poll() {
    // Seeds run from 1 to 20. A place freed further down is filled by the next call.
    while (_started < Seeds && static_cast<int>(_running.size()) < AtOnce) {
        ++_started;
        _running.push_back(std::make_unique<ChildProcess>(std::vector<std::string>{
            _program, "--play", std::to_string(_level), "--seed", std::to_string(_started), "--assets", _assets}));
    }
    // A child that could not start answers false at once and has no lines, so it counts as ended
    // without a result.
    std::erase_if(_running, [this](const std::unique_ptr<ChildProcess>& child) {
        if (child->Poll()) return false;
        ++_ended;
        for (const std::string& line : child->Lines())
            if (std::optional<LevelJudge::Run> run = LevelJudge::ParseLine(line)) _runs.push_back(*run);
        return true;
    });
    return _ended < Seeds;
}

JudgeRun::Summary JudgeRun::Tally() const {
    Summary summary;
    summary.Plays = static_cast<int>(_runs.size());
    // With 5 plays ended and 4 results read, 1 is missing.
    summary.Missing = _ended - summary.Plays;
    for (const LevelJudge::Run& run : _runs) {
        summary.Wins += run.Result.End == Autoplay::Outcome::Won;
        summary.Moves += run.Result.Moves;
        summary.DeckCards += run.Result.DeckCards;
        summary.Discards += run.Result.Discards;
        summary.WildCards += run.Result.WildCards;
    }
    // Until here the four fields hold sums; with no plays they stay 0 rather than being divided by
    // zero.
    if (summary.Plays > 0)
        for (double* mean : {&summary.Moves, &summary.DeckCards, &summary.Discards, &summary.WildCards})
            *mean /= summary.Plays;
    return summary;
}

}  // namespace content
