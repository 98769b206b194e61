#pragma once
#include "engine/core/Channel.h"
#include "engine/core/Input.h"
#include "engine/core/System.h"

namespace engine {

// Delivers the frame's keys: OnKeyDown is raised once for each key pressed, in the order they
// came, in the frame's input phase. Nothing runs while no key is pressed.
class KeyDispatcher : public System {
public:
    inline static Channel<KeyPress> OnKeyDown;

    // The world's key dispatcher, added when the world has none yet.
    static KeyDispatcher& Of(World& world);

    FramePhase Phase() const override { return FramePhase::Input; }
    void Tick(World& world, float deltaTime) override;
};

}  // namespace engine
