#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/app/WindowPlacement.h"

struct SDL_Window;

namespace engine {

// The game's window: resizable, sharp on high-density screens, hidden until its first frame is
// drawn. Headless screenshots use an off-screen one (SDL's "offscreen" video driver over EGL).
class Window {
public:
    // Opens where it was remembered if that still lies on a display, else with the given size
    // centred. Null, with a log line, when there is no display to open it on.
    static std::unique_ptr<Window> Open(const std::string& title, const std::optional<WindowPlacement>& remembered,
                                        glm::ivec2 size, bool offscreen);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return _window; }
    // Size in desktop points (mouse positions come in these).
    glm::ivec2 Size() const;
    void Show();
    void ToggleFullscreen();
    // Notes the place of the window while it is not fullscreen, to be remembered.
    void NoteMoved();
    const WindowPlacement& LastWindowedPlacement() const { return _windowed; }

private:
    static std::vector<WindowPlacement::Area> Displays();
    explicit Window(SDL_Window* window);

    SDL_Window* _window;
    WindowPlacement _windowed;
    bool _fullscreen = false;
};

}  // namespace engine
