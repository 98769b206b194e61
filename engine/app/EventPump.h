#pragma once
#include <glm/glm.hpp>

#include "engine/core/Input.h"

union SDL_Event;

namespace engine {

class Window;

// Turns the window's events into the game's input: mouse and touch become the pointer in
// drawable pixels from the bottom left (one finger, the first down), keys become the game's
// keys, F11 switches fullscreen, Esc raises Application::OnEscape, Ctrl+Q quits.
class EventPump {
public:
    struct Result {
        bool Quit = false;
        bool InputArrived = false;
        bool Resized = false;
        bool Exposed = false;
    };

    EventPump(Window& window, Input& input) : _window(window), _input(input) {}

    // Handles every waiting event; drawable is the drawing size in pixels.
    Result Poll(glm::ivec2 drawable);
    // Waits up to timeoutMs for an event, then handles it and any that follow.
    Result Wait(glm::ivec2 drawable, int timeoutMs);

    // A point of the window (desktop points from the top left) in drawable pixels from the
    // bottom left; on a high-density screen there are more pixels than points.
    static glm::vec2 ToDrawable(glm::vec2 point, glm::ivec2 windowSize, glm::ivec2 drawable);
    // The game's key for a window key code and its modifier keys.
    static KeyPress KeyPressOf(int keycode, unsigned modifiers);

private:
    void Handle(const SDL_Event& event, glm::ivec2 drawable, Result& result);
    glm::vec2 FromWindow(float x, float y, glm::ivec2 drawable) const { return ToDrawable({x, y}, WindowSize(), drawable); }
    glm::ivec2 WindowSize() const;

    Window& _window;
    Input& _input;
    long long _finger = -1;  // the touch that is the pointer, if any
    glm::vec2 _last{0.0f};
};

}  // namespace engine
