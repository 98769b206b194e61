#pragma once

namespace engine {
class World;
}

namespace content {

// Adds the level screen's interface to the "InGame" scene being built, after its table, slots
// and camera: the gold counter, the restart button, the streak displays, the end screens with
// the restart confirmation, and the managers that end the level.
void AddInGameScreens(engine::World& world);

}  // namespace content
