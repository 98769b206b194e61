#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "content/autoplay/Autoplay.h"

namespace content {

// Plays one level file in the real game, headless, through the autoplay bot's pointer, as a
// player who reaches that file would: as many levels played as the file's number, the earlier
// once-only hints shown, the wild cards and discards of the judge's stock table, and no
// rewarded advertisements.
class LevelJudge {
public:
    // What a player brings to a level on the first way through. The tutorial's gifts are spent
    // long before, so a level must be won with what the table itself gives.
    struct Stock {
        int WildCards = 0;
        int Discards = 0;
    };
    static Stock StockAt(int levelFile);

    struct Run {
        int LevelFile = 0;
        uint64_t Seed = 0;
        Autoplay::LevelResult Result;
    };

    // One play of the level from the seed, in a game and a data folder of its own. Nothing
    // (with a log line) when the game could not play it.
    static std::optional<Run> Play(int levelFile, uint64_t seed, const std::string& assetsDir = "");

    // One line a run: "level <file> seed <s> <end> moves=<n> deck=<d> discards=<x> wild=<w>".
    static std::string Line(const Run& run);
    static std::optional<Run> ParseLine(const std::string& line);
};

}  // namespace content
