#pragma once
#include <optional>

#include <glm/glm.hpp>

namespace engine {
class World;
}

namespace content {

// What the autoplay presses on the room screen before it plays on, as a player would: through
// the customer's speeches, past the not-enough-gold panel, on from a finished room, and the
// purchases the gold allows: the cheapest floating buy button, a variant in the buy menu, accept.
class AutoplayRoomScreen {
public:
    // The screen point of the next press; nothing when only the play button is left.
    static std::optional<glm::vec2> NextPress(engine::World& world);
};

}  // namespace content
