/*
 * Owns one SDL window together with its hold on SDL's video subsystem, both released in the
 * destructor. Open starts video, chooses a placement, creates the window and notes where it
 * landed; a failure is logged and returns null. An on-screen window starts hidden and waits for
 * Show. NoteMoved keeps the latest ordinary placement, which the caller can save for the next run.
 */
#include "engine/app/Window.h"

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const std::string& title, const std::optional<WindowPlacement>& remembered,
                                     glm::ivec2 size, bool offscreen) {
    // Must come before video starts, because SDL picks its driver then. The override priority also
    // beats a driver set in the environment.
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No window can be opened: ") + SDL_GetError());
        return nullptr;
    }
    WindowPlacement placement;
    placement.Width = size.x;
    placement.Height = size.y;
    if (!offscreen) placement = WindowPlacement::Choose(remembered, size, Displays());
    // Asking for the OpenGL ES 2 context up front spares the renderer from making the window
    // again for it, some 50 ms of start-up.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // SDL reads these attributes while creating the window, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN;
    int x = placement.HasPosition ? placement.X : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    int y = placement.HasPosition ? placement.Y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), x, y, placement.Width, placement.Height, flags);
    if (!window) {
        Log::Error(std::string("No window can be opened: ") + SDL_GetError());
        // Balances the successful start above, as no Window exists whose destructor would do it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    auto opened = std::unique_ptr<Window>(new Window(window));
    opened->NoteMoved();
    return opened;
}

Window::Window(SDL_Window* window) : _window(window) {}

Window::~Window() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(_window, &w, &h);
    return {w, h};
}

void Window::Show() { SDL_ShowWindow(_window); }

void Window::ToggleFullscreen() {
    _fullscreen = !_fullscreen;
    if (SDL_SetWindowFullscreen(_window, _fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Fullscreen cannot be switched: ") + SDL_GetError());
        // Flipped back so that the flag still matches the window; otherwise NoteMoved would skip
        // or record the wrong state.
        _fullscreen = !_fullscreen;
    }
}

void Window::NoteMoved() {
    // Fullscreen, maximised and minimised bounds are not recorded, so the last ordinary place and
    // size survive them.
    if (_fullscreen || (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowPosition(_window, &_windowed.X, &_windowed.Y);
    SDL_GetWindowSize(_window, &_windowed.Width, &_windowed.Height);
    _windowed.HasPosition = true;
}

std::vector<WindowPlacement::Area> Window::Displays() {
    std::vector<WindowPlacement::Area> areas;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect r;
        // A display whose bounds cannot be read is left out.
        if (SDL_GetDisplayUsableBounds(i, &r) == 0) areas.push_back({r.x, r.y, r.w, r.h});
    }
    return areas;
}

}  // namespace engine
