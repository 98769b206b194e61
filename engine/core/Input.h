#pragma once
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// One thing the pointer did, in screen pixels with the origin at the bottom left (y up).
struct PointerEvent {
    enum class Kind { Press, Move, Release };
    Kind Type;
    glm::vec2 Position;
    bool Consumed = false;  // taken by the screen-space canvas; the world does not see it
};

// The keys the game tells apart; every other key is Other.
enum class Key { Other, Delete, Left, Right, Up, Down, PageUp, PageDown, Z, Y, S };

struct KeyPress {
    Key Code = Key::Other;
    bool Control = false;  // Ctrl or Cmd held
};

// The frame's pointer and key state. The window (or a test) feeds it between frames; the
// input systems read it during the frame; the world clears the frame's events at its end.
class Input {
public:
    void PressPointer(glm::vec2 screen) { Push(PointerEvent::Kind::Press, screen); _held = true; }
    void MovePointer(glm::vec2 screen) { Push(PointerEvent::Kind::Move, screen); }
    void ReleasePointer(glm::vec2 screen) { Push(PointerEvent::Kind::Release, screen); _held = false; }
    void PressKey(KeyPress key = {}) {
        _anyKeyDown = true;
        _keys.push_back(key);
    }
    // Wheel steps turned this frame; positive away from the user.
    void TurnWheel(float steps) { _wheel += steps; }

    glm::vec2 PointerPosition() const { return _position; }
    bool PointerHeld() const { return _held; }
    bool PointerDownThisFrame() const;
    bool PointerUpThisFrame() const;
    bool AnyKeyDownThisFrame() const { return _anyKeyDown || PointerDownThisFrame(); }
    bool HasEvents() const { return !_events.empty() || _anyKeyDown || _wheel != 0.0f; }
    const std::vector<KeyPress>& KeysThisFrame() const { return _keys; }
    float WheelThisFrame() const { return _wheel; }

    std::vector<PointerEvent>& Events() { return _events; }
    void EndFrame() {
        _events.clear();
        _anyKeyDown = false;
        _keys.clear();
        _wheel = 0.0f;
    }

private:
    void Push(PointerEvent::Kind kind, glm::vec2 screen) {
        _events.push_back({kind, screen});
        _position = screen;
    }
    std::vector<PointerEvent> _events;
    glm::vec2 _position{0.0f};
    bool _held = false;
    bool _anyKeyDown = false;
    std::vector<KeyPress> _keys;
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
