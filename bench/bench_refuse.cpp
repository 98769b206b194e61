// How long the game takes to refuse a file that no real save or level is: a pipe, a link to an
// endless device, a huge file, absurd nesting, a level with far too many cards.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"
#include "game/cards/LevelData.h"

namespace {

namespace fs = std::filesystem;

// A fresh folder with one file made by `make`, read as a save file over and over.
void RefuseSave(benchmark::State& state, const std::function<void(const std::string&)>& make) {
    std::string folder = (fs::temp_directory_path() / "parlour-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    engine::Log::SetEcho(false);
    const std::string path = folder + "/Player.sav";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(folder);
        fs::create_directory(folder);
        make(path);
        engine::SaveFile::ForgetTroubles();
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine::SaveFile::ReadRecord(path));
    }
    fs::remove_all(folder);
}

void RefusePipe(benchmark::State& state) {
    RefuseSave(state, [](const std::string& path) { ::mkfifo(path.c_str(), 0600); });
}
BENCHMARK(RefusePipe)->Unit(benchmark::kMillisecond);

void RefuseEndlessDevice(benchmark::State& state) {
    RefuseSave(state, [](const std::string& path) { fs::create_symlink("/dev/zero", path); });
}
BENCHMARK(RefuseEndlessDevice)->Unit(benchmark::kMillisecond);

void Refuse300MegabyteSave(benchmark::State& state) {
    RefuseSave(state, [](const std::string& path) {
        int fd = ::open(path.c_str(), O_CREAT | O_WRONLY, 0644);
        if (fd >= 0 && ::ftruncate(fd, 300L << 20) == 0) ::close(fd);
    });
}
BENCHMARK(Refuse300MegabyteSave)->Unit(benchmark::kMillisecond);

void RefuseDeeplyNestedSave(benchmark::State& state) {
    const std::string text = "{\"PlayerItems\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    RefuseSave(state, [&](const std::string& path) { std::ofstream(path) << text; });
}
BENCHMARK(RefuseDeeplyNestedSave)->Unit(benchmark::kMillisecond);

// A level text of this many cards, read up to the card cap.
void ParseCrowdedLevel(benchmark::State& state) {
    engine::Log::SetEcho(false);
    std::string text = R"({"LevelIndex": 1, "DeckSize": 5, "Cards": [)";
    for (int64_t i = 0; i < state.range(0); ++i)
        text += std::string(i ? "," : "") + R"({"TypeID": 3, "LayerZ": 1, "InitPos": {"x": 1, "y": 2, "z": 0}})";
    text += "]}";
    for (auto _ : state) {
        std::string why;
        benchmark::DoNotOptimize(LevelEditors::SavingSystem::LevelData::Parse(text, "bench", why));
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
// Larger texts than this pass the megabyte only in a file the game refuses by its size.
BENCHMARK(ParseCrowdedLevel)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
