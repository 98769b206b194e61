#pragma once
#include <deque>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// One thing the pointer did, in screen pixels with the origin at the bottom left (y up).
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind Type;
    glm::vec2 Position;
    bool Consumed = false;  // taken by the screen-space canvas; the world does not see it
    bool Scripted = false;  // made by the game for the player (keyboard play), not by a finger
};

// The keys the game plays with; every other key is Other.
enum class Key {
    Other, Up, Down, Left, Right, Tab, Enter, Space, Escape, Num1, Num2, Num3, Num4, D, W, X, Q,
    Delete, PageUp, PageDown, Z, Y, S,
};

struct KeyPress {
    Key Code = Key::Other;
    bool Ctrl = false;
    bool Shift = false;
};

// The frame's pointer and key state. The window (or a test) feeds it between frames; the
// input systems read it during the frame; the world clears the frame's events at its end.
class Input {
public:
    void PressPointer(glm::vec2 screen) { Push(PointerEvent::Kind::Press, screen); _held = true; }
    void MovePointer(glm::vec2 screen) { Push(PointerEvent::Kind::Move, screen); }
    void ReleasePointer(glm::vec2 screen) { Push(PointerEvent::Kind::Release, screen); _held = false; }
    void PressKey(KeyPress key = {}) {
        _keys.push_back(key);
        _anyKeyDown = true;
    }
    // Pointer events the game makes itself, given one a frame from the next frame on, as if a
    // finger made them then.
    void Script(PointerEvent::Kind kind, glm::vec2 screen) { _scripted.push_back({kind, screen, false, true}); }
    bool IsScripting() const { return !_scripted.empty(); }
    // Wheel steps turned this frame; positive away from the user.
    void TurnWheel(float steps) { _wheel += steps; }

    glm::vec2 PointerPosition() const { return _position; }
    bool PointerHeld() const { return _held; }
    bool PointerDownThisFrame() const;
    bool PointerUpThisFrame() const;
    bool AnyKeyDownThisFrame() const { return _anyKeyDown || PointerDownThisFrame(); }
    bool HasEvents() const { return !_events.empty() || _anyKeyDown || !_scripted.empty() || _wheel != 0.0f; }
    const std::vector<KeyPress>& KeysDownThisFrame() const { return _keys; }
    float WheelThisFrame() const { return _wheel; }

    std::vector<PointerEvent>& Events() { return _events; }
    void EndFrame() {
        _events.clear();
        _keys.clear();
        _anyKeyDown = false;
        _wheel = 0.0f;
        if (_scripted.empty()) return;
        const PointerEvent next = _scripted.front();
        _scripted.pop_front();
        Push(next.Type, next.Position);
        _events.back().Scripted = true;
        if (next.Type != PointerEvent::Kind::Move) _held = next.Type == PointerEvent::Kind::Press;
    }

private:
    void Push(PointerEvent::Kind kind, glm::vec2 screen) {
        _events.push_back({kind, screen});
        _position = screen;
    }
    std::vector<PointerEvent> _events;
    std::vector<KeyPress> _keys;
    std::deque<PointerEvent> _scripted;
    glm::vec2 _position{0.0f};
    bool _held = false;
    bool _anyKeyDown = false;
    float _wheel = 0.0f;
};

inline bool Input::PointerDownThisFrame() const {
    for (auto& e : _events)
        if (e.Type == PointerEvent::Kind::Press) return true;
    return false;
}
inline bool Input::PointerUpThisFrame() const {
    for (auto& e : _events)
        if (e.Type == PointerEvent::Kind::Release) return true;
    return false;
}

// Size of the drawable area in pixels.
struct Screen {
    int Width = 540;
    int Height = 1170;
    float Aspect() const { return Height > 0 ? static_cast<float>(Width) / static_cast<float>(Height) : 1.0f; }
};

}  // namespace engine
