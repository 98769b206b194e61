// Start-up, memory and idle CPU of the game against an empty SDL program (bench_bare_window) that
// opens the same window and renderer and shows one cleared frame; memory also beside the same
// program drawing one textured quad, the floor any program that shows a picture pays. Each
// iteration starts the bare program and the game afresh, one after the other, so both meet the same
// load on the machine; the figures are medians, the game's beside the bare program's. A started
// program writes one byte to descriptor 3 the moment its first frame is shown (the clock stops
// there) and later its resident memory. The game starts as its own main does, with a data folder of
// its own: in the login scene for start-up, played on into a level or the room screen for memory,
// and left open on a level or the room screen of a player some levels in for idle CPU. Every case
// runs under each video driver there is (off-screen always, X11 when DISPLAY is set), with no sound
// device (SDL probes the drivers and finds none) and with one (SDL's "disk" driver, writing to
// /dev/null).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/ResidentMemory.h"
#include "content/GameSetup.h"
#include "engine/app/Application.h"
#include "engine/core/System.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "game/progress/PlayerData.h"
#include "game/progress/SavingSystem.h"

extern char** environ;

namespace {

constexpr int ReportFd = 3;
// Frames played before memory is read: the deal of a level, or the room screen's entrance.
constexpr long SettleFrames = 180;
// The open window is left alone this long before, and then measured for this long: in a level,
// past the deal (some three and a half seconds from the start), the dead-end watch's last looks
// (three more) and the idle hint's finger, which shows the move from ten seconds after the deal
// for four seconds and then holds still until the player moves.
constexpr auto IdleSettle = std::chrono::seconds(20);
constexpr auto IdleMeasured = std::chrono::seconds(6);
// The open window is that of a player some levels in: past the first lessons, whose pointing
// hand moves for as long as it is shown.
constexpr int IdleLevel = 12;

void Report(const void* bytes, size_t size) {
    if (write(ReportFd, bytes, size) != static_cast<ssize_t>(size)) std::exit(2);
}

// Ticked after the renderer in the draw phase: the frame has just been shown. Without a frame
// for memory the game stays open until it is asked to close.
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
        if (MemoryAtFrame == 0 || Frames < MemoryAtFrame) return;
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
    // A limited run never idles, so every frame is played; an open one idles as a player's does.
    options.FrameLimit = memoryAtFrame > 0 ? memoryAtFrame + 1 : 0;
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

void SetEnvironment(const Case& c) {
    setenv("SDL_VIDEODRIVER", c.Video.c_str(), 1);
    if (c.SoundDevice) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
}

// A started program that reports on descriptor 3.
class Started {
public:
    explicit Started(std::vector<std::string> args) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int pipeFds[2];
        if (pipe(pipeFds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, pipeFds[0]);  // first: it may be descriptor 3 itself
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ReportFd);
        _start = std::chrono::steady_clock::now();
        int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(pipeFds[1]);
        if (spawned != 0) {
            close(pipeFds[0]);
            _pid = 0;
            return;
        }
        _report = pipeFds[0];
    }
    ~Started() {
        if (_report >= 0) close(_report);
        if (_pid > 0) Finish();
    }
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    // Milliseconds from the start to the first frame shown; empty when the program failed.
    std::optional<double> FirstFrame() {
        char byte = 0;
        if (_report < 0 || read(_report, &byte, 1) != 1) return std::nullopt;
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start).count();
    }
    // The resident memory it reports in megabytes; empty when it failed.
    std::optional<double> Megabytes() {
        long kb = 0;
        if (_report < 0 || read(_report, &kb, sizeof kb) != sizeof kb) return std::nullopt;
        return static_cast<double>(kb) / 1024.0;
    }
    // Seconds of CPU it has used so far, all its threads together.
    double CpuSeconds() const {
        std::ifstream stat("/proc/" + std::to_string(_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        std::istringstream fields(text.substr(text.rfind(')') + 2));  // the name may hold spaces
        std::string field;
        double ticks = 0;
        for (int i = 3; fields >> field && i <= 15; ++i)
            if (i == 14 || i == 15) ticks += std::stod(field);  // user and system time
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    }
    // Asks the program to close as a desktop does; true when it ended well.
    bool Close() {
        kill(_pid, SIGTERM);
        return Finish();
    }
    // Waits for the program's end; true when it ended well.
    bool Finish() {
        int status = 0;
        pid_t ended = waitpid(_pid, &status, 0);
        _pid = 0;
        return ended > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t _pid = 0;
    int _report = -1;
    std::chrono::steady_clock::time_point _start;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

struct Run {
    double Ms = 0, Mb = 0;
};

// Starts a program, takes its first frame and memory and waits for its end; empty when it failed.
std::optional<Run> Measure(std::vector<std::string> args) {
    Started program(std::move(args));
    auto ms = program.FirstFrame();
    auto mb = program.Megabytes();
    if (!program.Finish() || !ms || !mb) return std::nullopt;
    return Run{*ms, *mb};
}

// The bare program and then the game in every iteration; the game's time is the iteration's.
// With a floor (the bare program drawing a textured quad), its memory is printed beside.
void SideBySide(benchmark::State& state, const Case& c, const std::vector<std::string>& bare, const std::vector<std::string>& game,
                const std::vector<std::string>& floor = {}) {
    SetEnvironment(c);
    std::vector<double> bareMs, gameMs, overMs, bareMb, gameMb, overMb, floorMb, overFloorMb;
    for (auto _ : state) {
        auto b = Measure(bare);
        double floorAt = 0;
        if (!floor.empty()) {
            auto f = Measure(floor);
            if (!f) {
                state.SkipWithError("the textured quad failed");
                return;
            }
            floorAt = f->Mb;
        }
        auto g = Measure(game);
        if (!b || !g) {
            state.SkipWithError(!b ? "the bare program failed" : "the game failed");
            return;
        }
        if (!floor.empty()) {
            floorMb.push_back(floorAt);
            overFloorMb.push_back(g->Mb - floorAt);
        }
        state.SetIterationTime(g->Ms / 1000.0);
        bareMs.push_back(b->Ms);
        gameMs.push_back(g->Ms);
        overMs.push_back(g->Ms - b->Ms);
        bareMb.push_back(b->Mb);
        gameMb.push_back(g->Mb);
        overMb.push_back(g->Mb - b->Mb);
    }
    state.counters["bare ms"] = Median(bareMs);
    state.counters["game ms"] = Median(gameMs);
    state.counters["over bare ms"] = Median(overMs);
    state.counters["bare MB"] = Median(bareMb);
    state.counters["game MB"] = Median(gameMb);
    state.counters["over bare MB"] = Median(overMb);
    if (floor.empty()) return;
    state.counters["quad MB"] = Median(floorMb);
    state.counters["over quad MB"] = Median(overFloorMb);
}

// The game open on a scene and left alone: the share of one core it uses meanwhile.
void Idle(benchmark::State& state, const Case& c, const std::vector<std::string>& game) {
    SetEnvironment(c);
    std::vector<double> percent;
    for (auto _ : state) {
        Started program(game);
        if (!program.FirstFrame()) {
            state.SkipWithError("the game failed");
            return;
        }
        std::this_thread::sleep_for(IdleSettle);
        double before = program.CpuSeconds();
        auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(IdleMeasured);
        double used = program.CpuSeconds() - before;
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (!program.Close()) {
            state.SkipWithError("the game did not close well");
            return;
        }
        percent.push_back(100.0 * used / seconds);
    }
    state.counters["idle CPU %"] = Median(percent);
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
    const std::vector<std::string> bare = {Directory() + "/bench_bare_window"};
    const std::vector<std::string> texturedQuad = {Directory() + "/bench_bare_window", "--textured-quad"};
    const std::string data = std::filesystem::temp_directory_path() / ("parlour-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    const std::string idleData = data + "/idle";
    std::filesystem::create_directories(idleData);
    Core::SavingSystems::PlayerData player;
    player.CurrentLevel = player.TotalLevelsPlayed = IdleLevel;
    std::ofstream(idleData + "/" + Core::SavingSystems::SavingSystem::PlayerSaveName) << player.ToJson().dump(1);
    for (const Case& c : cases) {
        const std::string name = c.Video + (c.SoundDevice ? "/sound device" : "/no sound device");
        const std::vector<std::string> login = {self, "--game", data, "login", "1"};
        benchmark::RegisterBenchmark(("FirstFrame/" + name).c_str(), [=](benchmark::State& s) { SideBySide(s, c, bare, login); })
            ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
        for (const char* scene : {"InGame", "MainMenu"}) {
            const std::vector<std::string> played = {self, "--game", data, scene, std::to_string(SettleFrames)};
            benchmark::RegisterBenchmark(("Memory/" + name + "/" + scene).c_str(), [=](benchmark::State& s) { SideBySide(s, c, bare, played, texturedQuad); })
                ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
        }
        for (const char* scene : {"InGame", "MainMenu"}) {
            const std::vector<std::string> open = {self, "--game", idleData, scene, "0"};
            benchmark::RegisterBenchmark(("IdleCpu/" + name + "/" + scene).c_str(), [=](benchmark::State& s) { Idle(s, c, open); })
                ->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(data);
    return 0;
}
