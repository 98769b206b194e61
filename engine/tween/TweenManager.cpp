#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

TweenManager& TweenManager::Of(World& world) {
    if (auto* manager = world.GetSystem<TweenManager>()) return *manager;
    return world.AddSystem(std::make_unique<TweenManager>());
}

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    tween->_manager = this;
    _added.push_back(std::move(tween));
}

std::unique_ptr<Tween> TweenManager::Take(Tween& tween) {
    for (auto* list : {&_added, &_running})
        for (auto& slot : *list)
            if (slot.get() == &tween) return std::move(slot);
    return nullptr;
}

void TweenManager::Tick(World&, float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
        Log::Warning("Tweens skip a frame of " + std::to_string(deltaTime) + " seconds");
        return;
    }
    for (auto& tween : _added)
        if (tween) _running.push_back(std::move(tween));
    _added.clear();
    // Indexes, not iterators: completions may hand tweens to sequences and so empty slots.
    size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _running[i].get();
        if (tween && tween->IsActive()) tween->Advance(deltaTime);
    }
    std::erase_if(_running, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsActive(); });
}

bool TweenManager::IsBusy() const {
    auto active = [](const std::unique_ptr<Tween>& t) { return t && t->IsActive(); };
    return std::any_of(_running.begin(), _running.end(), active) || std::any_of(_added.begin(), _added.end(), active);
}

template <class F>
void TweenManager::ForEachActive(F&& f) {
    // Only the tweens there are now; what the calls start waits in the added list's tail.
    size_t running = _running.size();
    size_t added = _added.size();
    for (size_t i = 0; i < running; ++i)
        if (Tween* t = _running[i].get(); t && t->IsActive()) f(*t);
    for (size_t i = 0; i < added; ++i)
        if (Tween* t = _added[i].get(); t && t->IsActive()) f(*t);
}

void TweenManager::KillAll() {
    for (auto* list : {&_running, &_added})
        for (auto& t : *list)
            if (t) t->_killed = true;
}

void TweenManager::CompleteAll() {
    ForEachActive([](Tween& t) { t.Complete(); });
    KillAll();
}

void TweenManager::KillTweensOf(const Trackable& target) {
    ForEachActive([&](Tween& t) {
        if (t.Animates(target)) t._killed = true;
    });
}

}  // namespace engine
