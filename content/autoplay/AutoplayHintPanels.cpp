#include "content/autoplay/AutoplayHintPanels.h"

#include <algorithm>

#include "content/tutorials/InGameHints.h"
#include "engine/core/World.h"

namespace content {

namespace {
// The level's title, high in the middle of the screen.
constexpr float TitleFromTop = 0.04f;
}  // namespace

std::optional<glm::vec2> AutoplayHintPanels::Due(engine::World& world) {
    // Panels gone from the screen are forgotten, so one shown again is read again.
    std::erase_if(_seen, [](const Seen& seen) { return !seen.Panel || !seen.Panel->IsActiveInHierarchy(); });
    engine::SceneObject* canvas = world.FindObject(InGameHints::CanvasName);
    if (!canvas) return std::nullopt;
    bool tap = false;
    for (engine::Transform* child : canvas->GetTransform().Children()) {
        engine::SceneObject& panel = child->GetObject();
        if (!panel.IsActiveInHierarchy()) continue;
        auto seen = std::find_if(_seen.begin(), _seen.end(), [&](const Seen& s) { return s.Panel.Get() == &panel; });
        if (seen == _seen.end()) {
            _seen.push_back({&panel, world.Time(), false});
            continue;
        }
        if (!seen->Tapped && world.Time() - seen->Since >= ReadSeconds) {
            seen->Tapped = true;
            tap = true;
        }
    }
    if (!tap) return std::nullopt;
    const engine::Screen& screen = world.GetScreen();
    return glm::vec2(screen.Width * 0.5f, screen.Height * (1.0f - TitleFromTop));
}

}  // namespace content
