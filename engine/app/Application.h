#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Channel.h"
#include "engine/core/World.h"

namespace engine {

class EventPump;
class Renderer;
class Window;

// The running program: the world, its window and renderer, and the frame loop. With a window
// the clock is real (vsync, elapsed time) and an idle game (nothing busy, no input) waits for
// events instead of drawing. Headless runs step a fixed 1/60 s as fast as the CPU allows and
// draw nothing, unless a screenshot is asked for: then an off-screen window draws the frame
// that is written.
class Application {
public:
    static constexpr const char* PlacementFile = "Window.json";

    struct Options {
        bool Headless = false;
        // The window's size in desktop points; unset: where the player left it, else 540 x 1170.
        std::optional<glm::ivec2> WindowSize;
        std::string ScreenshotPath;  // PNG of the last frame, written when the run ends
        long FrameLimit = 0;         // frames to run; 0 runs until the window closes or Quit
        std::string Title = "Merge Parlour";
        std::string DataDir;         // where the window is remembered; empty: the data directory
        bool VSync = true;
    };

    // Raised when the player presses Esc (the game closes an open panel with it).
    inline static Channel<> OnEscape;
    // Asked when the window is closed; false keeps the run going (a screen with unsaved work
    // asks its own question first). Unset: the window closes.
    inline static std::function<bool()> MayClose;

    explicit Application(Options options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    World& GetWorld() { return *_world; }
    // Null when nothing is drawn (headless without a screenshot, or no display).
    Renderer* GetRenderer() const { return _renderer; }

    // Runs frames until the window closes, Quit is called or the frame limit is reached, then
    // writes the screenshot. 0 on success; 1 when there was no window to run in or the
    // screenshot could not be written.
    int Run();
    // Ends the run after the current frame.
    void Quit() { _quitRequested = true; }
    // Ends the run of the application that is running, if any (a screen's own quit button).
    static void QuitRunning() {
        if (_running) _running->Quit();
    }

private:
    static constexpr glm::ivec2 DefaultWindowSize{540, 1170};
    static constexpr int IdleWaitMs = 500;
    // How long an idle window may sleep: until the next routine wakes, at most IdleWaitMs.
    static int IdleWaitFor(std::optional<double> secondsToWake);

    bool Windowed() const { return !_options.Headless; }
    std::string PlacementPath() const;
    void FitScreen();
    bool WriteScreenshot();

    Options _options;
    std::unique_ptr<Window> _window;  // outlives the world, whose renderer draws into it
    std::unique_ptr<World> _world;
    std::unique_ptr<EventPump> _pump;
    Renderer* _renderer = nullptr;  // owned by the world as one of its systems
    bool _failed = false;
    bool _quitRequested = false;
    inline static Application* _running = nullptr;
};

}  // namespace engine
