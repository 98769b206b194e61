// Starting a level: reading a 60-card level file and making every card of it from the templates
// of its kind, in one frame. Budget: under 2 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/GameSetup.h"
#include "content/cards/CardTemplates.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/cards/Card.h"
#include "game/cards/LevelData.h"
#include "game/cards/LevelManager.h"
#include "game/core/CoreManager.h"

namespace {

using LevelEditors::SavingSystem::CardData;
using LevelEditors::SavingSystem::LevelData;

// Ties together the index stored in the level, the file name it is written under and the
// LevelOverride set before loading, so change it here only.
constexpr int BenchLevel = 1;

// Five piles of twelve, the mix of a late level: numbered and random cards, some of them frozen,
// two wild cards, two hammers, a bomb and a counting card of each direction.
LevelData SixtyCardLevel() {
    const std::vector<int> specials{13, 12, 14, 15, 16, 12, 13};
    std::vector<CardData> cards;
    for (int pile = 0; pile < 5; ++pile)
        for (int layer = 1; layer <= 12; ++layer) {
            CardData card;
            // Runs from 1 to 60 over all the piles (pile 2, layer 3 gives 27). Everything varied
            // below derives from it, so each run measures the same level.
            const int n = pile * 12 + layer;
            // For example, n = 10 gives type 0 and n = 7 gives type 8.
            card.TypeID = n % 5 == 0 ? 0 : 1 + n % 10;
            // Comes after the plain choice and overrides it: n = 45 first gets 0, then
            // specials[5], which is 12. The wild flag and the move count below read the final
            // type.
            if (n % 9 == 0) card.TypeID = specials[(n / 9) % specials.size()];
            card.IsWildCard = card.TypeID == 13;
            card.LayerZ = layer;
            card.InitPos = {-4.0f + 2.0f * pile + 0.15f * (layer % 3), 3.0f - 0.35f * layer, 0.0f};
            // Tilts by a whole number from -5 to 5: n = 1 gives 2, n = 3 gives 5.
            card.InitRot = {0.0f, 0.0f, static_cast<float>((n * 7) % 11) - 5.0f};
            card.FrozenCount = n % 13 == 0 ? 1 + n % 2 : 0;
            card.RemainingMoves = card.TypeID == 14 ? 20 : 0;
            cards.push_back(card);
        }
    return LevelData(BenchLevel, 20, cards);
}

void LoadSixtyCardLevel(benchmark::State& state) {
    std::string root = (std::filesystem::temp_directory_path() / "parlour-bench-XXXXXX").string();
    // mkdtemp replaces the X's inside the string itself, so from here on root names the real
    // folder.
    if (!::mkdtemp(root.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string assets = root + "/assets";
    std::filesystem::create_directories(assets + "/SavedLevels");
    std::ofstream(assets + "/SavedLevels/Level" + std::to_string(BenchLevel) + ".json") << SixtyCardLevel().ToJson().dump(2);
    {
        // The inner scope ends the world before the log is closed and the folder deleted.
        content::LaunchOptions options;
        options.DataDir = root + "/data";
        options.AssetsDir = assets;
        options.Seed = 60;
        content::GameSetup::PreparePlatform(options);
        engine::Log::SetEcho(false);
        engine::World world;
        content::GameSetup::AddSystems(world, false);
        content::GameSetup::RegisterContent();
        Cards::LevelManager::LevelOverride = BenchLevel;
        if (!Core::CoreManager::BeforeSceneLoad()) {
            state.SkipWithError("the persistent managers could not be made");
            return;
        }
        world.Step(1.0f / 60);
        auto& driver = world.CreateObject("LevelManager").AddComponent<Cards::LevelManager>();
        content::SetCardPrefabs(driver);
        driver.SetEnabled(false);  // loaded by hand below, not before its first frame

        size_t cards = 0;
        for (auto _ : state) {
            // A failed load leaves by break, not return, so the override is still reset and the
            // folder still removed.
            if (!driver.LoadLevel()) {
                state.SkipWithError("the level did not load");
                break;
            }
            // Clearing the table is kept off the clock, including the frame stepped after the
            // cards are destroyed; only LoadLevel counts.
            state.PauseTiming();
            auto made = world.FindObjectsOfType<Cards::Card>();
            cards = made.size();
            for (Cards::Card* card : made) world.Destroy(card->GetObject());
            world.Step(1.0f / 60);
            state.ResumeTiming();
        }
        state.counters["cards"] = static_cast<double>(cards);
        Cards::LevelManager::LevelOverride = 0;
    }
    engine::Log::CloseFile();
    std::filesystem::remove_all(root);
}
BENCHMARK(LoadSixtyCardLevel)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
