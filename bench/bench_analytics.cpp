#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "game/cards/CardManager.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"
#include "services/Analytics.h"
#include "services/LocalServices.h"

namespace {

// The timings of one report each, sorted, as counters: the frame cares for the slowest ones.
void CountSlowest(benchmark::State& state, std::vector<double>& micros) {
    std::sort(micros.begin(), micros.end());
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}

std::string NewFolder() {
    std::string folder = (std::filesystem::temp_directory_path() / "parlour-bench-XXXXXX").string();
    return ::mkdtemp(folder.data()) ? folder : std::string();
}

// A level's failure report as the game sends it at a restart: the biggest report of the game,
// written to the report file by the local services on the frame it happens. The file grows past
// its size limit while this runs, so rotations are among the timings.
void ReportLevelFailed(benchmark::State& state) {
    const std::string folder = NewFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Log::SetEcho(false);
    Services::ServiceProvider::Install<Services::LocalServices>(folder, "CardSpriteABTest").SetGroupOverride(1);
    const Services::Parameters parameters{{"deckCard_used", 12}, {"wildCard_used", 2}, {"discarded", 1}, {"card_remained", 17}};
    std::vector<double> micros;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Services::Analytics::LogLevelFailed("12001", 0, parameters);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    CountSlowest(state, micros);
    Services::ServiceProvider::Uninstall();
    std::filesystem::remove_all(folder);
}
BENCHMARK(ReportLevelFailed)->Unit(benchmark::kMicrosecond)->Iterations(20000);

// The same failure from the moment the level fails: the analytics manager reads the player's
// and the table's counts, writes its five lines to the game's log file and sends the report.
void LevelFailToReport(benchmark::State& state) {
    const std::string folder = NewFolder();
    if (folder.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Log::SetEcho(false);
    engine::Log::OpenFile(folder + "/parlour.log");
    engine::DataDirectory::Override(folder);
    Services::ServiceProvider::Install<Services::LocalServices>(folder, Core::AnalyticsManager::AbTestName).SetGroupOverride(1);
    std::vector<double> micros;
    {
        engine::World world;
        world.CreateObject("PlayerManager").AddComponent<Core::PlayerManager>(nullptr);
        world.CreateObject("CardManager").AddComponent<Cards::CardManager>();
        world.CreateObject("AnalyticsManager").AddComponent<Core::AnalyticsManager>();
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            Core::Events::CoreEvents::OnLevelFail.Invoke();
            micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
    }
    CountSlowest(state, micros);
    engine::Log::CloseFile();
    Services::ServiceProvider::Uninstall();
    std::filesystem::remove_all(folder);
}
BENCHMARK(LevelFailToReport)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
