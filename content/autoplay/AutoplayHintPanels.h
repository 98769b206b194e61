#pragma once
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// Reads the level's hint panels as a player does: a panel that has been on the screen for the
// time a hint stays at least is tapped away once, on the level's title where nothing lies.
// A panel that stays after its tap waits for the level to move on.
class AutoplayHintPanels {
public:
    // A little over a hint's shortest time on the screen.
    static constexpr float ReadSeconds = 3.2f;

    // Where to tap now, in screen pixels, or nothing.
    std::optional<glm::vec2> Due(engine::World& world);

private:
    struct Seen {
        engine::Ref<engine::SceneObject> Panel;
        double Since = 0.0;
        bool Tapped = false;
    };
    std::vector<Seen> _seen;
};

}  // namespace content
