// Time from process start to the first frame on the screen: the application against an empty
// SDL program that opens the same window and renderer and shows one cleared frame. Each
// iteration starts this program again in one of the two roles, off-screen; the started program
// writes one byte to descriptor 3 the moment its first frame is shown, and the clock stops there.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <SDL2/SDL.h>  // the reference program calls SDL directly

#include "engine/app/Application.h"
#include "engine/platform/Log.h"

extern char** environ;

namespace {

constexpr int FrameShownFd = 3;

void SignalFrameShown() {
    char shown = 1;
    if (write(FrameShownFd, &shown, 1) != 1) std::exit(2);
}

// Ticked after the renderer in the draw phase: the frame has just been shown.
struct FirstFrameSignal : engine::System {
    engine::Application* App;
    explicit FirstFrameSignal(engine::Application* app) : App(app) {}
    engine::FramePhase Phase() const override { return engine::FramePhase::Draw; }
    void Tick(engine::World&, float) override {
        SignalFrameShown();
        App->Quit();
    }
};

int FirstFrameOfBareSdl() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 1170,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    SignalFrameShown();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

int FirstFrameOfApplication() {
    engine::Log::SetEcho(false);
    engine::Application::Options options;
    options.WindowSize = glm::ivec2(540, 1170);
    options.VSync = false;
    options.DataDir = std::filesystem::temp_directory_path().string();
    engine::Application app(options);
    app.GetWorld().AddSystem(std::make_unique<FirstFrameSignal>(&app));
    return app.Run();
}

void Spawn(benchmark::State& state, const char* role) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (auto _ : state) {
        char* argv[] = {self.data(), const_cast<char*>(role), nullptr};
        int shown[2];
        if (pipe(shown) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, shown[0]);  // first: it may be descriptor 3 itself
        posix_spawn_file_actions_adddup2(&actions, shown[1], FrameShownFd);
        auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(shown[1]);
        if (spawned != 0) {
            close(shown[0]);
            state.SkipWithError("cannot start the program again");
            return;
        }
        char byte = 0;
        bool arrived = read(shown[0], &byte, 1) == 1;
        auto end = std::chrono::steady_clock::now();
        close(shown[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!arrived || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the started program failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

void StartupOfBareSdl(benchmark::State& state) { Spawn(state, "--bare-sdl"); }
void StartupOfApplication(benchmark::State& state) { Spawn(state, "--application"); }
BENCHMARK(StartupOfBareSdl)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(StartupOfApplication)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--bare-sdl") == 0) return FirstFrameOfBareSdl();
    if (argc == 2 && std::strcmp(argv[1], "--application") == 0) return FirstFrameOfApplication();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
