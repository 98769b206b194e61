#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/tween/Tween.h"

namespace engine {

class World;

// Owns the running tweens and sequences and plays them on by the frame's time. Completions run
// inside the tick; they may start, kill or complete tweens and destroy objects: a tween made
// during the tick first plays in the next one, and stopped tweens are freed after the walk.
// Every tween is found by its target, so stopping the tweens of one object touches no others.
class TweenManager : public System {
public:
    TweenManager() = default;
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The world's manager, made and added on first use.
    static TweenManager& Of(World& world);

    FramePhase Phase() const override { return FramePhase::Tweens; }
    void Tick(World& world, float deltaTime) override;
    bool IsBusy() const override;

    // Runs the tween from this frame's tick (or the next, when made during a tick).
    template <class T>
    T& Add(std::unique_ptr<T> tween) {
        T& added = *tween;
        Register(std::move(tween));
        return added;
    }

    void KillAll();
    // Completes every running tween (each jumps to its end and fires its completion), then
    // kills all, including any that those completions started.
    void CompleteAll();
    // Kills every tween and every sequence that animates the target.
    void KillTweensOf(const Trackable& target);
    // Completes every tween and every sequence that animates the target: each jumps to its end
    // and fires its completion.
    void CompleteTweensOf(const Trackable& target);
    // Every running or waiting move of the target, alone or in a sequence, lies this far over in
    // the world (MoveTween::ShiftInWorld).
    void ShiftMovesOf(const Trackable& target, const glm::vec3& offset);

private:
    friend class Sequence;
    friend class Tween;

    void Register(std::unique_ptr<Tween> tween);
    // A tween being freed leaves the lookup by target.
    void Forget(Tween& tween);
    // Hands a fresh tween over to a sequence; its slot stays empty until the next sweep.
    std::unique_ptr<Tween> Take(Tween& tween);
    template <class F>
    void ForEachActive(F&& f);

    // Declared first, so it outlives the tweens that leave it as they are freed.
    std::unordered_map<const Trackable*, std::vector<Tween*>> _byTarget;
    std::vector<std::unique_ptr<Tween>> _running;
    std::vector<std::unique_ptr<Tween>> _added;  // waiting for the next tick
};

}  // namespace engine
