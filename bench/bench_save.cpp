#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "game/progress/PlayerData.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/SavingSystem.h"

namespace {

using Core::SavingSystems::ItemData;
using Core::SavingSystems::LivingRoomData;

// A player deep in the game: three rooms of eight item slots each.
Core::SavingSystems::PlayerData SeasonedPlayer() {
    Core::SavingSystems::PlayerData data;
    data.CurrentLevel = 40;
    data.CurrentLivingRoom = 3;
    data.Gold = 12345;
    data.WildCards = 4;
    data.Discards = 3;
    data.TotalLevelsPlayed = 160;
    for (int room = 1; room <= 3; ++room) {
        LivingRoomData record(room, {});
        for (int slot = 1; slot <= 8; ++slot) record.ItemDatas.emplace_back(room * 100 + slot, 2, room * 1000 + slot * 10 + 2);
        data.PlayerItems.push_back(record);
    }
    return data;
}

// One whole save of the player file, written to disk and flushed.
void SavePlayer(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "parlour-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::DataDirectory::Override(folder);
    {
        engine::World world;
        auto& player = world.CreateObject("PlayerManager").AddComponent<Core::PlayerManager>(nullptr);
        auto data = SeasonedPlayer();
        for (auto _ : state) {
            // Each save a changed record: one saved again unchanged is not written at all.
            state.PauseTiming();
            ++data.Gold;
            player.LoadPlayerFrom(data);
            state.ResumeTiming();
            Core::SavingSystems::SavingSystem::SavePlayer();
        }
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(Core::SavingSystems::SavingSystem::GetPlayerSavePath()));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SavePlayer)->Unit(benchmark::kMicrosecond);

// The same record turned into its text only, to tell the CPU's part from the disk's.
void PlayerText(benchmark::State& state) {
    const auto player = SeasonedPlayer();
    for (auto _ : state) benchmark::DoNotOptimize(player.ToJson().dump(4));
}
BENCHMARK(PlayerText)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
