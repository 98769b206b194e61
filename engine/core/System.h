#pragma once

namespace engine {

class World;

// When in a frame a system runs: after the pointer callbacks, the start callbacks and the routines.
enum class FramePhase { Input, Tweens, Animation, Late, Draw };

// An engine service ticked by the world every frame (tweens, animation, input, drawing ...).
class System {
public:
    virtual ~System() = default;
    virtual FramePhase Phase() const = 0;
    virtual void Tick(World& world, float deltaTime) = 0;
    // True while it has work that needs more frames (a running tween, a playing clip ...).
    virtual bool IsBusy() const { return false; }
};

}  // namespace engine
