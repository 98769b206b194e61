#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/autoplay/Autoplay.h"

namespace content {

// Plays one level file in the real game, headless, through the autoplay bot's pointer, as a
// player who reaches that file would: as many levels played as the file's number, the earlier
// once-only hints shown, the wild cards and discards of the judge's stock table, and no
// rewarded advertisements.
class LevelJudge {
public:
    // The stock table beside the level files: what a player brings to each level file on the
    // first way through, measured by chains of plays from a new player (see Chain).
    static constexpr const char* StockFile = "SavedLevels/PlayerStock.json";
    // A chain that has not won the last level file after this many plays is given up.
    static constexpr int MaxChainPlays = 400;

    struct Stock {
        int WildCards = 0;
        int Discards = 0;
        bool operator==(const Stock&) const = default;
    };
    // From the stock table of the assets (the game's own when empty); nothing in stock for a
    // level the table does not name.
    static Stock StockAt(int levelFile, const std::string& assetsDir = "");

    // How the bot may play: with every helper, or with no wild card and no discard from the
    // slots (how hard the table is by itself).
    enum class Helpers { Allowed, Forbidden };

    struct Run {
        int LevelFile = 0;
        uint64_t Seed = 0;
        Autoplay::LevelResult Result;
    };

    // One play of the level from the seed, in a game and a data folder of its own. Nothing
    // (with a log line) when the game could not play it.
    static std::optional<Run> Play(int levelFile, uint64_t seed, const std::string& assetsDir = "",
                                   Helpers helpers = Helpers::Allowed);

    // A new player's way through the level files from the seed, each level played until it is
    // won: the stock the player holds on first reaching each file, in order, up to the last
    // file or, when given, the file where the chain stops on arrival. Empty (with a log line)
    // when the game could not be played.
    struct Arrival {
        int LevelFile = 0;
        Stock Held;
    };
    static std::vector<Arrival> Chain(uint64_t seed, const std::string& assetsDir = "", int stopAt = 0);

    // One line a run: "level <file> seed <s> <end> moves=<n> deck=<d> discards=<x> wild=<w>".
    static std::string Line(const Run& run);
    static std::optional<Run> ParseLine(const std::string& line);
    // One line an arrival: "arrival level <file> wild=<w> discards=<d>".
    static std::string Line(const Arrival& arrival);
    static std::optional<Arrival> ParseArrival(const std::string& line);
};

}  // namespace content
