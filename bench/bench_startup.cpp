// Start-up and memory of the game against an empty SDL program (bench_bare_window) that opens
// the same window and renderer and shows one cleared frame. Each iteration starts a program
// afresh; it writes one byte to descriptor 3 the moment its first frame is shown (the clock
// stops there) and later its resident memory. The game starts as its own main does, with a data
// folder of its own: in the login scene for start-up, played on into a level or the room
// screen for memory. Every case runs under each video driver there is (off-screen always, X11
// when DISPLAY is set), with no sound device (SDL probes the drivers and finds none) and with
// one (SDL's "disk" driver, writing to /dev/null).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/ResidentMemory.h"
#include "content/GameSetup.h"
#include "engine/app/Application.h"
#include "engine/core/System.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"

extern char** environ;

namespace {

constexpr int ReportFd = 3;
// Frames played before memory is read: the deal of a level, or the room screen's entrance.
constexpr long SettleFrames = 180;

void Report(const void* bytes, size_t size) {
    if (write(ReportFd, bytes, size) != static_cast<ssize_t>(size)) std::exit(2);
}

// Ticked after the renderer in the draw phase: the frame has just been shown.
struct FrameReport : engine::System {
    engine::Application* App;
    long MemoryAtFrame;
    long Frames = 0;
    FrameReport(engine::Application* app, long memoryAtFrame) : App(app), MemoryAtFrame(memoryAtFrame) {}
    engine::FramePhase Phase() const override { return engine::FramePhase::Draw; }
    void Tick(engine::World&, float) override {
        if (++Frames == 1) {
            char shown = 1;
            Report(&shown, 1);
        }
        if (Frames < MemoryAtFrame) return;
        long kb = ResidentKilobytes();
        Report(&kb, sizeof kb);
        App->Quit();
    }
};

int RunGame(const std::string& dataDir, const std::string& scene, long memoryAtFrame) {
    engine::Log::SetEcho(false);
    content::LaunchOptions launch;
    launch.DataDir = dataDir;
    launch.Seed = 5;
    launch.AbGroup = 1;  // the room screen
    if (scene != "login") launch.FirstScene = scene;
    content::GameSetup::PreparePlatform(launch);
    engine::Application::Options options;
    options.WindowSize = glm::ivec2(540, 1170);
    options.VSync = false;
    options.FrameLimit = memoryAtFrame + 1;  // a limited run never idles, so every frame is played
    options.DataDir = engine::DataDirectory::Path();
    engine::Application app(options);
    content::GameSetup::AddSystems(app.GetWorld(), true);
    app.GetWorld().AddSystem(std::make_unique<FrameReport>(&app, memoryAtFrame));
    if (!content::GameSetup::Start(app.GetWorld(), launch)) return 3;
    return app.Run();
}

struct Case {
    std::string Video;
    bool SoundDevice;
};

std::string Directory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path().string(); }

// Starts the program once per iteration; the time to its first frame and its memory.
void Spawn(benchmark::State& state, const Case& c, std::vector<std::string> args) {
    setenv("SDL_VIDEODRIVER", c.Video.c_str(), 1);
    if (c.SoundDevice) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    double kilobytes = 0;
    for (auto _ : state) {
        int pipeFds[2];
        if (pipe(pipeFds) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);  // first: it may be descriptor 3 itself
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ReportFd);
        auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (spawned != 0) {
            close(pipeFds[0]);
            state.SkipWithError("cannot start the program");
            return;
        }
        char byte = 0;
        bool shown = read(pipeFds[0], &byte, 1) == 1;
        auto end = std::chrono::steady_clock::now();
        long kb = 0;
        bool measured = read(pipeFds[0], &kb, sizeof kb) == sizeof kb;
        close(pipeFds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!shown || !measured || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the started program failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        kilobytes += static_cast<double>(kb);
    }
    state.counters["resident MB"] = kilobytes / 1024.0 / static_cast<double>(state.iterations());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--game") == 0) return RunGame(argv[2], argv[3], std::atol(argv[4]));
    benchmark::Initialize(&argc, argv);
    std::vector<Case> cases;
    for (const char* video : {"offscreen", "x11"}) {
        if (std::string(video) == "x11" && !std::getenv("DISPLAY")) continue;
        for (bool sound : {false, true}) cases.push_back({video, sound});
    }
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const std::string bare = Directory() + "/bench_bare_window";
    const std::string data = std::filesystem::temp_directory_path() / ("parlour-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    for (const Case& c : cases) {
        const std::string name = c.Video + (c.SoundDevice ? "/sound device" : "/no sound device");
        benchmark::RegisterBenchmark(("FirstFrame/" + name + "/bare SDL").c_str(),
                                     [=](benchmark::State& s) { Spawn(s, c, {bare}); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
        benchmark::RegisterBenchmark(("FirstFrame/" + name + "/game").c_str(),
                                     [=](benchmark::State& s) { Spawn(s, c, {self, "--game", data, "login", "1"}); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
        for (const char* scene : {"InGame", "MainMenu"})
            benchmark::RegisterBenchmark(("Memory/" + name + "/" + scene).c_str(), [=](benchmark::State& s) {
                Spawn(s, c, {self, "--game", data, scene, std::to_string(SettleFrames)});
            })->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(data);
    return 0;
}
