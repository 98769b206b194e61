// The autoplay bot playing level files 1 to 10 in a running headless game on the fixed clock:
// from the room screen's play button through the deal, the moves and the ending to the room
// screen again. One iteration is one level; the last benchmark plays all ten in a row (its time
// divided by ten is the average per level).
#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include "content/GameSetup.h"
#include "content/autoplay/Autoplay.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/cards/LevelManager.h"
#include "game/progress/PlayerManager.h"

namespace {

// Swallows the bot's lines.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
};

// One game for the whole program, started once, with a player file in a folder of its own.
// Played from these assets, when given, instead of the game's own: two builds of the game are
// compared on the same level files.
std::string AssetsDir;

struct Game {
    NullBuffer buffer;
    std::ostream out{&buffer};
    std::filesystem::path data = std::filesystem::temp_directory_path() / "parlour-bench-autoplay";
    std::unique_ptr<engine::World> world;
    std::unique_ptr<content::Autoplay> bot;

    Game() {
        std::filesystem::remove_all(data);
        engine::Log::SetEcho(false);
        content::LaunchOptions launch;
        launch.DataDir = data.string();
        launch.Seed = 1;
        launch.AbGroup = 1;  // with the coin conversion at the end
        launch.AssetsDir = AssetsDir;
        content::GameSetup::PreparePlatform(launch);
        world = std::make_unique<engine::World>();
        content::GameSetup::AddSystems(*world, false);
        content::GameSetup::Start(*world, launch);
        bot = std::make_unique<content::Autoplay>(*world, out);
    }
    ~Game() { std::filesystem::remove_all(data); }

    // Every level starts with a new player's stock: the wild card slot makes one card object per
    // wild card held, so a stock grown over thousands of plays would weigh on every frame.
    void ResetStock() {
        Core::PlayerManager& player = *Core::PlayerManager::Instance;
        player.SetWildCards(Core::PlayerManager::StartingWildCards);
        player.SetDiscards(Core::PlayerManager::StartingDiscards);
    }
    bool PlayLevel(int level) {
        Cards::LevelManager::LevelOverride = level;
        return bot->Play(1);
    }
};

Game& TheGame() {
    static Game game;
    return game;
}

void BM_AutoplayLevel(benchmark::State& state) {
    Game& game = TheGame();
    const int level = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        game.ResetStock();
        state.ResumeTiming();
        if (!game.PlayLevel(level)) state.SkipWithError("the bot could not play the level");
    }
    state.SetLabel(content::Autoplay::NameOf(game.bot->Results().back().End));
}
BENCHMARK(BM_AutoplayLevel)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

void BM_AutoplayLevels1To10(benchmark::State& state) {
    Game& game = TheGame();
    for (auto _ : state) {
        state.PauseTiming();
        game.ResetStock();
        state.ResumeTiming();
        for (int level = 1; level <= 10; ++level)
            if (!game.PlayLevel(level)) state.SkipWithError("the bot could not play a level");
    }
    state.counters["levels"] = 10;
}
BENCHMARK(BM_AutoplayLevels1To10)->Unit(benchmark::kMillisecond);

}  // namespace

// --assets=DIR plays the levels of DIR; every other argument is the benchmark library's.
int main(int argc, char** argv) {
    constexpr const char* AssetsFlag = "--assets=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], AssetsFlag, std::strlen(AssetsFlag)) == 0) AssetsDir = argv[i] + std::strlen(AssetsFlag);
        else argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
