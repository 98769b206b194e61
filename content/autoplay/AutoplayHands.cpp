#include "content/autoplay/AutoplayHands.h"

#include "engine/physics/PointerAt.h"
#include "engine/render/Camera.h"

namespace content {

using Kind = engine::PointerEvent::Kind;

glm::vec2 AutoplayHands::ScreenPointOf(const glm::vec3& world) {
    if (!_camera || !_camera->IsActiveAndEnabled()) _camera = engine::Camera::Main();
    // Without a camera the engine's own lookup says so in the log.
    return _camera ? glm::vec2(_camera->WorldToScreenPoint(world)) : engine::PointerAt(world);
}

void AutoplayHands::Drag(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec2 start = ScreenPointOf(from);
    const glm::vec2 end = ScreenPointOf(to);
    Push(Kind::Press, start);
    // The held card follows the pointer a frame behind, so the last move lands before the release.
    for (int i = 1; i <= CarryFrames; ++i) Push(Kind::Move, glm::mix(start, end, static_cast<float>(i) / CarryFrames));
    Push(Kind::Release, end);
}

void AutoplayHands::Tap(const glm::vec3& at) { Click(ScreenPointOf(at)); }

void AutoplayHands::Click(glm::vec2 screen) {
    Push(Kind::Press, screen);
    Push(Kind::Release, screen);
}

void AutoplayHands::Feed(engine::Input& input) {
    if (_events.empty()) return;
    const engine::PointerEvent next = _events.front();
    _events.pop_front();
    switch (next.Type) {
        case Kind::Press: input.PressPointer(next.Position); break;
        case Kind::Move: input.MovePointer(next.Position); break;
        case Kind::Release: input.ReleasePointer(next.Position); break;
    }
}

}  // namespace content
