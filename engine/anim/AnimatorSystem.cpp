/*
 * Keeps the active animators in two lists: new ones wait in one until the next tick moves them to
 * the other, which is walked in order. Handlers may switch animators on or off during the walk, so
 * removal only empties references, and the empty ones are erased afterwards.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

AnimatorSystem& AnimatorSystem::Of(World& world) {
    if (auto* system = world.GetSystem<AnimatorSystem>()) return *system;
    return world.AddSystem(std::make_unique<AnimatorSystem>());
}

void AnimatorSystem::Add(Animator& animator) { _added.emplace_back(&animator); }

// Both lists are searched, as an animator may be switched off before its first tick.
void AnimatorSystem::Remove(Animator& animator) {
    // Only emptied here; the walk may be going on.
    for (auto* list : {&_animators, &_added})
        for (auto& ref : *list)
            if (ref == &animator) ref.Reset();
}

void AnimatorSystem::Tick(World&, float deltaTime) {
    // Zero passes; a negative, infinite or NaN step is refused before it can reach the clip times,
    // and waiting animators keep waiting.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
        Log::Warning("Animators skip a frame of " + std::to_string(deltaTime) + " seconds");
        return;
    }
    for (auto& ref : _added)
        if (ref) _animators.push_back(ref);
    _added.clear();
    size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i)
        if (Animator* animator = _animators[i].Get()) animator->Advance(deltaTime);
    std::erase_if(_animators, [](const Ref<Animator>& ref) { return !ref; });
}

bool AnimatorSystem::IsBusy() const {
    // Waiting animators count too, since their default state is still to be entered.
    auto busy = [](const Ref<Animator>& ref) { return ref && ref->IsBusy(); };
    return std::any_of(_animators.begin(), _animators.end(), busy) || std::any_of(_added.begin(), _added.end(), busy);
}

}  // namespace engine
