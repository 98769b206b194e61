#pragma once

namespace engine {
class World;
}

namespace content {

// The room's part of the room screen: the catalogue, the meta manager that builds the player's
// room, the room's light, its two cameras posed from the room file, the picture taker and the
// loading screen. A room that cannot be shown leaves the plain wallpaper.
class RoomStage {
public:
    static void Build(engine::World& world);
};

}  // namespace content
