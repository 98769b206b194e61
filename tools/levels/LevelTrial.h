#pragma once
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tools/levels/LevelRecord.h"
#include "tools/levels/TablePlayer.h"
#include "tools/levels/TableState.h"

namespace LevelTools {

// Plays a level with the sensible player, one load of it per seed. A game that goes on far
// longer than the level has cards is given up as stuck.
class LevelTrial {
public:
    enum class Outcome { Won, Bombed, Stuck, TooLarge };

    struct Result {
        Outcome End = Outcome::Stuck;
        int Moves = 0;
        int CardsLeft = 0;
    };

    struct Summary {
        int Seeds = 0;
        int Wins = 0;
        int Bombed = 0;
        double AverageMoves = 0.0;
        double WinRate() const { return Seeds > 0 ? static_cast<double>(Wins) / Seeds : 0.0; }
    };

    // Called before each move with the table as it stands and the move the player makes.
    using Watcher = std::function<void(const TableState&, const TableMove&)>;

    static Result Play(const LevelRecord& level, const TableHelpers& helpers, uint64_t seed, int depth = 2,
                       const Watcher& watch = {}) {
        const DealtLevel dealt(level, helpers, seed);
        Result result;
        if (!TableState::Fits(dealt)) {
            result.End = Outcome::TooLarge;
            return result;
        }
        TableState table(dealt, seed ^ 0x9e3779b97f4a7c15ull);
        TablePlayer player(depth);
        const int limit = 6 * (dealt.Count() + static_cast<int>(dealt.DeckValues.size())) + 60;
        while (!table.Over() && result.Moves < limit) {
            const std::optional<TableMove> move = player.Choose(table);
            if (!move) break;
            if (watch) watch(table, *move);
            if (!table.Apply(*move)) break;
            ++result.Moves;
        }
        result.End = table.Won() ? Outcome::Won : (table.Failed() ? Outcome::Bombed : Outcome::Stuck);
        result.CardsLeft = table.CardsOnTable();
        return result;
    }

    // Plays seeds first .. first + count - 1, spread over the given number of threads.
    static Summary PlaySeeds(const LevelRecord& level, const TableHelpers& helpers, uint64_t first, int count,
                             int threads = 1, int depth = 2) {
        std::vector<Result> results(static_cast<size_t>(std::max(count, 0)));
        std::atomic<int> next{0};
        auto work = [&] {
            for (int i = next++; i < count; i = next++) results[i] = Play(level, helpers, first + i, depth);
        };
        std::vector<std::thread> pool;
        for (int t = 1; t < std::min(threads, count); ++t) pool.emplace_back(work);
        work();
        for (std::thread& thread : pool) thread.join();
        Summary summary;
        summary.Seeds = count;
        for (const Result& r : results) {
            summary.Wins += r.End == Outcome::Won;
            summary.Bombed += r.End == Outcome::Bombed;
            summary.AverageMoves += r.Moves;
        }
        if (count > 0) summary.AverageMoves /= count;
        return summary;
    }
};

}  // namespace LevelTools
