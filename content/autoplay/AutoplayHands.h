#pragma once
#include <deque>

#include <glm/glm.hpp>

#include "engine/core/Input.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace content {

// The autoplay's finger: gestures made of pointer events, one event a frame, at screen points.
// World points are seen through the main camera at the moment the gesture is planned; the camera
// is looked up once per scene.
class AutoplayHands {
public:
    // Frames a drag spends carrying the card before it lets go.
    static constexpr int CarryFrames = 3;

    // Press on the point, carry over to the other, let go there.
    void Drag(const glm::vec3& from, const glm::vec3& to);
    void Tap(const glm::vec3& at);
    // A press and release on a screen point (a button).
    void Click(glm::vec2 screen);

    bool IsBusy() const { return !_events.empty(); }
    // Gives the input the gesture's next event; call once before each frame.
    void Feed(engine::Input& input);

private:
    glm::vec2 ScreenPointOf(const glm::vec3& world);
    void Push(engine::PointerEvent::Kind kind, glm::vec2 screen) { _events.push_back({kind, screen}); }

    std::deque<engine::PointerEvent> _events;
    engine::Ref<engine::Camera> _camera;
};

}  // namespace content
