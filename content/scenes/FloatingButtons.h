#pragma once

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace content {

// An item slot's floating buttons, the buy button with its price and the select button, each
// on a screen canvas of its own under the slot: the slot owns them, they draw over the room and
// under the room screen's overlay. Both are stored hidden; the slot shows them when it offers.
class FloatingButtons {
public:
    static constexpr int CanvasOrder = -5;

    static engine::SceneObject& Upgrade(engine::World& world, engine::SceneObject& slot);
    static engine::SceneObject& Select(engine::World& world, engine::SceneObject& slot);
};

}  // namespace content
