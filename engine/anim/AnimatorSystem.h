#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/System.h"

namespace engine {

class Animator;
class World;

// Plays every active animator once a frame, in the order they became active. Animators that
// become active during the walk first play in the next frame.
class AnimatorSystem : public System {
public:
    // The world's animation system, made and added on first use.
    static AnimatorSystem& Of(World& world);

    FramePhase Phase() const override { return FramePhase::Animation; }
    void Tick(World& world, float deltaTime) override;
    // True while an animator plays a clip that has not ended or has a move to make.
    bool IsBusy() const override;

    void Add(Animator& animator);
    void Remove(Animator& animator);

private:
    std::vector<Ref<Animator>> _animators;
    std::vector<Ref<Animator>> _added;  // waiting for the next tick
};

}  // namespace engine
