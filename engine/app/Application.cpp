#include "engine/app/Application.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/app/EventPump.h"
#include "engine/app/FrameClock.h"
#include "engine/app/Window.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasInput.h"

namespace engine {

Application::Application(Options options) : _options(std::move(options)) {
    glm::ivec2 size = _options.WindowSize.value_or(DefaultWindowSize);
    bool draws = Windowed() || !_options.ScreenshotPath.empty();
    if (draws) {
        std::optional<WindowPlacement> remembered;
        if (Windowed() && !_options.WindowSize) remembered = WindowPlacement::Load(PlacementPath());
        _window = Window::Open(_options.Title, remembered, size, _options.Headless);
        if (!_window) _failed = true;
    }
    _world = std::make_unique<World>();
    // The canvas sees the pointer before the world's dispatcher, which comes later.
    CanvasInput::Of(*_world);
    _world->GetScreen() = {size.x, size.y};
    if (_window) {
        if (auto renderer = Renderer::Create(_window->Handle(), _options.VSync && Windowed())) {
            renderer->DrawsEveryFrame = Windowed();
            _renderer = &_world->AddSystem(std::move(renderer));
            _pump = std::make_unique<EventPump>(*_window, _world->GetInput());
            FitScreen();
        } else {
            _failed = true;
        }
    }
}

Application::~Application() {
    if (_running == this) _running = nullptr;
    _world.reset();  // its renderer goes before the window
    _window.reset();
}

std::string Application::PlacementPath() const {
    return (_options.DataDir.empty() ? DataDirectory::Path() : _options.DataDir) + "/" + PlacementFile;
}

void Application::FitScreen() {
    // Cameras and canvases read the screen every frame, so they refit by themselves.
    glm::ivec2 drawable = _renderer->OutputSize();
    if (drawable.x > 0 && drawable.y > 0) _world->GetScreen() = {drawable.x, drawable.y};
}

bool Application::WriteScreenshot() {
    if (!_renderer) {
        Log::Error("No screenshot: nothing can be drawn here");
        return false;
    }
    _renderer->DrawFrame(*_world);
    bool written = _renderer->SaveScreenshot(_options.ScreenshotPath);
    _renderer->Present();
    return written;
}

int Application::IdleWaitFor(std::optional<double> secondsToWake) {
    if (!secondsToWake) return IdleWaitMs;
    return static_cast<int>(std::clamp(std::ceil(*secondsToWake * 1000.0), 0.0, static_cast<double>(IdleWaitMs)));
}

int Application::Run() {
    if (Windowed() && _failed) return 1;
    _running = this;
    FrameClock clock(!Windowed());
    bool idleAllowed = Windowed() && _options.FrameLimit == 0;
    bool shown = false;
    long frames = 0;
    bool screenshotTaken = false;
    while (!_quitRequested && (_options.FrameLimit == 0 || frames < _options.FrameLimit)) {
        if (_pump) {
            EventPump::Result events = _pump->Poll(_renderer->OutputSize());
            if (events.Quit && (!MayClose || MayClose())) break;
            // Also a move to a screen of another density changes the drawable size.
            FitScreen();
            if (idleAllowed && shown && !_world->IsBusy()) {
                if (events.Resized || events.Exposed) {
                    _renderer->DrawFrame(*_world);
                    _renderer->Present();
                }
                // Nothing moves: sleep until the player or the desktop does something, or a
                // pausing routine wakes; the clock moves on by the time slept.
                const double sleptFrom = FrameClock::Now();
                EventPump::Result woken = _pump->Wait(_renderer->OutputSize(), IdleWaitFor(_world->SecondsToNextWake()));
                _world->Doze(FrameClock::Now() - sleptFrom);
                if (woken.Quit && (!MayClose || MayClose())) break;
                if (woken.Resized) FitScreen();
                // A new size keeps the cameras busy until they have fitted it: the next pass
                // steps the world and draws the frame fitted, never the old view stretched.
                if ((woken.Resized || woken.Exposed) && !_world->IsBusy()) {
                    _renderer->DrawFrame(*_world);
                    _renderer->Present();
                }
                clock.Restart();
                continue;
            }
        }
        double frameStart = FrameClock::Now();
        bool last = _options.FrameLimit > 0 && frames + 1 == _options.FrameLimit;
        if (last && _renderer && !_options.ScreenshotPath.empty()) {
            _renderer->RequestScreenshot(_options.ScreenshotPath);
            screenshotTaken = true;
        }
        _world->Step(clock.Next());
        ++frames;
        if (_window && !shown && Windowed()) {
            _window->Show();  // only now, so the first thing seen is a drawn frame
            shown = true;
        }
        if (double spare = clock.SpareTime(frameStart, FrameClock::Now(), _world->TargetFrameRate, _renderer && _renderer->VSync()); spare > 0.0)
            SDL_Delay(static_cast<Uint32>(spare * 1000.0));
    }
    bool ok = !_failed;
    if (!_options.ScreenshotPath.empty()) {
        // A run ended early by the player or by Quit draws its final state once more.
        if (!screenshotTaken) ok = WriteScreenshot() && ok;
        else ok = ok && _renderer->ScreenshotWritten();
    }
    if (_window && Windowed()) _window->LastWindowedPlacement().Save(PlacementPath());
    return ok ? 0 : 1;
}

}  // namespace engine
