/*
 * Drains SDL's event queue and turns it into pointer, key and wheel input, plus a Result that
 * tells the frame loop about quitting, resizing and exposure. Poll and Wait both pass each event
 * through Handle, which adds to one Result per call. Mouse and touch share a single pointer:
 * whichever presses first holds it until its release or until the window loses focus, and the
 * other is ignored meanwhile. _finger tells a touch hold from a mouse hold, and _last keeps the
 * latest position for a release that comes without one.
 */
#include "engine/app/EventPump.h"

#include <SDL.h>

#include "engine/app/Application.h"
#include "engine/app/Window.h"
#include "engine/core/Input.h"

namespace engine {

// Scales each axis by pixels per point and flips y. In a 540 x 1170 window with a 1080 x 2340
// drawable, the point (100, 200) becomes (200, 2340 - 400) = (200, 1940). A window side of zero
// uses a scale of 1, which avoids a division by zero.
glm::vec2 EventPump::ToDrawable(glm::vec2 point, glm::ivec2 windowSize, glm::ivec2 drawable) {
    float sx = windowSize.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(windowSize.x) : 1.0f;
    float sy = windowSize.y > 0 ? static_cast<float>(drawable.y) / static_cast<float>(windowSize.y) : 1.0f;
    return {point.x * sx, static_cast<float>(drawable.y) - point.y * sy};
}

namespace {
// Keypad Enter and digits count as their main keys, and Backspace as Delete. A key not listed
// becomes Other and still reaches the input as a press.
Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_TAB: return Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_SPACE: return Key::Space;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_1:
        case SDLK_KP_1: return Key::Num1;
        case SDLK_2:
        case SDLK_KP_2: return Key::Num2;
        case SDLK_3:
        case SDLK_KP_3: return Key::Num3;
        case SDLK_4:
        case SDLK_KP_4: return Key::Num4;
        case SDLK_d: return Key::D;
        case SDLK_w: return Key::W;
        case SDLK_x: return Key::X;
        case SDLK_q: return Key::Q;
        case SDLK_DELETE:
        case SDLK_BACKSPACE: return Key::Delete;
        case SDLK_PAGEUP: return Key::PageUp;
        case SDLK_PAGEDOWN: return Key::PageDown;
        case SDLK_z: return Key::Z;
        case SDLK_y: return Key::Y;
        case SDLK_s: return Key::S;
        default: return Key::Other;
    }
}
}  // namespace

KeyPress EventPump::KeyPressOf(int keycode, unsigned modifiers) {
    // Each mask covers the left and the right modifier key, so either one sets the flag.
    return {KeyOf(keycode), (modifiers & KMOD_CTRL) != 0, (modifiers & KMOD_SHIFT) != 0};
}

glm::ivec2 EventPump::WindowSize() const { return _window.Size(); }

EventPump::Result EventPump::Poll(glm::ivec2 drawable) {
    Result result;
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event, drawable, result);
    return result;
}

EventPump::Result EventPump::Wait(glm::ivec2 drawable, int timeoutMs) {
    Result result;
    SDL_Event event;
    // When the time runs out with no event, the Result stays all false. Otherwise the rest of the
    // queue is drained into the same Result, so one wake reports everything that was waiting.
    if (SDL_WaitEventTimeout(&event, timeoutMs)) {
        Handle(event, drawable, result);
        while (SDL_PollEvent(&event)) Handle(event, drawable, result);
    }
    return result;
}

void EventPump::Handle(const SDL_Event& event, glm::ivec2 drawable, Result& result) {
    auto move = [&](glm::vec2 at) {
        // Many motions in one frame make one move: the game only wants where the finger is now.
        auto& events = _input.Events();
        // Only a move at the very end of the list is replaced; one followed by a press or release
        // stays, so the order of a drag is kept.
        if (!events.empty() && events.back().Type == PointerEvent::Kind::Move) events.pop_back();
        _input.MovePointer(at);
        _last = at;
        result.InputArrived = true;
    };
    switch (event.type) {
        case SDL_QUIT: result.Quit = true; break;
        case SDL_MOUSEBUTTONDOWN:
            // SDL also sends touches as imitation mouse events under this id. They are skipped
            // because the finger events below handle the same touch, which would otherwise count
            // twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _input.PointerHeld()) break;
            _last = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y), drawable);
            _input.PressPointer(_last);
            result.InputArrived = true;
            break;
        case SDL_MOUSEMOTION:
            // Motion counts only while the left button holds the pointer, so plain hovering gives
            // no input.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK) || _finger >= 0 ||
                !_input.PointerHeld())
                break;
            move(FromWindow(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), drawable));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || _finger >= 0 ||
                !_input.PointerHeld())
                break;
            _last = FromWindow(static_cast<float>(event.button.x), static_cast<float>(event.button.y), drawable);
            _input.ReleasePointer(_last);
            result.InputArrived = true;
            break;
        case SDL_FINGERDOWN:
            // A second finger, or a touch during a mouse drag, is ignored. Its later motion and
            // release fail the id checks below, so they cannot move or end the hold.
            if (_finger >= 0 || _input.PointerHeld()) break;
            _finger = event.tfinger.fingerId;
            // SDL gives touch positions as fractions from the top left, so they scale straight to
            // pixels without the window size. At a drawable height of 2340, y = 0.25 becomes 0.75
            // * 2340 = 1755 from the bottom.
            _last = {event.tfinger.x * static_cast<float>(drawable.x), (1.0f - event.tfinger.y) * static_cast<float>(drawable.y)};
            _input.PressPointer(_last);
            result.InputArrived = true;
            break;
        case SDL_FINGERMOTION:
            if (event.tfinger.fingerId != _finger) break;
            move({event.tfinger.x * static_cast<float>(drawable.x), (1.0f - event.tfinger.y) * static_cast<float>(drawable.y)});
            break;
        case SDL_FINGERUP:
            if (event.tfinger.fingerId != _finger) break;
            _finger = -1;
            _last = {event.tfinger.x * static_cast<float>(drawable.x), (1.0f - event.tfinger.y) * static_cast<float>(drawable.y)};
            _input.ReleasePointer(_last);
            result.InputArrived = true;
            break;
        case SDL_KEYDOWN: {
            // A held arrow walks on over the table; every other key acts once per press.
            const KeyPress key = KeyPressOf(event.key.keysym.sym, event.key.keysym.mod);
            const bool walks = key.Code == Key::Up || key.Code == Key::Down || key.Code == Key::Left || key.Code == Key::Right;
            if (event.key.repeat && !walks) break;
            result.InputArrived = true;
            // The input gets the key before the shortcuts below act, so F11, Esc and Ctrl+Q also
            // arrive as ordinary presses.
            _input.PressKey(key);
            // Compared by SDL key code because KeyOf maps F11 to Other.
            if (event.key.keysym.sym == SDLK_F11) _window.ToggleFullscreen();
            else if (key.Code == Key::Escape) Application::OnEscape.Invoke();
            else if (key.Code == Key::Q && key.Ctrl) result.Quit = true;
            break;
        }
        case SDL_MOUSEWHEEL:
            // A flipped wheel reports its turn with the opposite sign, so it is negated to give
            // one direction on all settings.
            _input.TurnWheel(static_cast<float>(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y));
            result.InputArrived = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                // SDL sends this for every change of size, including those made by the program
                // itself, such as switching fullscreen.
                case SDL_WINDOWEVENT_SIZE_CHANGED: result.Resized = true; _window.NoteMoved(); break;
                case SDL_WINDOWEVENT_MOVED: _window.NoteMoved(); break;
                case SDL_WINDOWEVENT_EXPOSED: result.Exposed = true; break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A finger cannot stay down in a window that has lost the pointer.
                    if (_input.PointerHeld()) {
                        // Released at the last known position, since this event carries none. With
                        // _finger back at -1, later events of that touch no longer match and are
                        // dropped.
                        _input.ReleasePointer(_last);
                        _finger = -1;
                        result.InputArrived = true;
                    }
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

}  // namespace engine
