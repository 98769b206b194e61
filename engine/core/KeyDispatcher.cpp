#include "engine/core/KeyDispatcher.h"

#include <memory>
#include <vector>

#include "engine/core/World.h"

namespace engine {

KeyDispatcher& KeyDispatcher::Of(World& world) {
    if (auto* existing = world.GetSystem<KeyDispatcher>()) return *existing;
    return world.AddSystem(std::make_unique<KeyDispatcher>());
}

void KeyDispatcher::Tick(World& world, float) {
    // A copy: a listener may press keys of its own, which wait for the next frame.
    const std::vector<KeyPress> keys = world.GetInput().KeysDownThisFrame();
    for (const KeyPress& key : keys) OnKeyDown.Invoke(key);
}

}  // namespace engine
