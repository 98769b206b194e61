#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/tween/MoveTween.h"

namespace engine {

TweenManager& TweenManager::Of(World& world) {
    if (auto* manager = world.GetSystem<TweenManager>()) return *manager;
    return world.AddSystem(std::make_unique<TweenManager>());
}

TweenManager::~TweenManager() {
    // Freed while the lookup by target is still there for them to leave.
    _running.clear();
    _added.clear();
}

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    tween->_manager = this;
    tween->_slot = _added.size();
    if (tween->_targetPtr) {
        tween->_finder = this;
        _byTarget[tween->_targetPtr].push_back(tween.get());
    }
    _added.push_back(std::move(tween));
}

void TweenManager::Forget(Tween& tween) {
    auto found = _byTarget.find(tween._targetPtr);
    if (found == _byTarget.end()) return;
    auto& tweens = found->second;
    std::erase(tweens, &tween);
    if (tweens.empty()) _byTarget.erase(found);
}

std::unique_ptr<Tween> TweenManager::Take(Tween& tween) {
    for (auto* list : {&_added, &_running})
        if (tween._slot < list->size() && (*list)[tween._slot].get() == &tween) return std::move((*list)[tween._slot]);
    return nullptr;
}

void TweenManager::Tick(World&, float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) {
        Log::Warning("Tweens skip a frame of " + std::to_string(deltaTime) + " seconds");
        return;
    }
    for (auto& tween : _added)
        if (tween) {
            tween->_slot = _running.size();
            _running.push_back(std::move(tween));
        }
    _added.clear();
    // Indexes, not iterators: completions may hand tweens to sequences and so empty slots.
    size_t count = _running.size();
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = _running[i].get();
        if (tween && tween->IsActive()) tween->Advance(deltaTime);
    }
    // Only a frame that ended some tweens moves the others.
    if (std::erase_if(_running, [](const std::unique_ptr<Tween>& t) { return !t || !t->IsActive(); }) > 0)
        for (size_t i = 0; i < _running.size(); ++i) _running[i]->_slot = i;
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
    auto found = _byTarget.find(&target);
    if (found == _byTarget.end()) return;
    // A tween inside a sequence stops with its outermost sequence, as killing one kills all it holds.
    for (Tween* tween : std::vector<Tween*>(found->second)) {
        auto& root = const_cast<Tween&>(tween->Root());
        if (root._manager == this && root.IsActive()) root._killed = true;
    }
}

void TweenManager::CompleteTweensOf(const Trackable& target) {
    auto found = _byTarget.find(&target);
    if (found == _byTarget.end()) return;
    // As with killing: a tween inside a sequence completes with its outermost sequence.
    std::vector<Tween*> roots;
    for (Tween* tween : found->second) {
        auto* root = const_cast<Tween*>(&tween->Root());
        if (root->_manager == this && std::find(roots.begin(), roots.end(), root) == roots.end()) roots.push_back(root);
    }
    for (Tween* root : roots) root->Complete();
}

void TweenManager::ShiftMovesOf(const Trackable& target, const glm::vec3& offset) {
    auto found = _byTarget.find(&target);
    if (found == _byTarget.end()) return;
    for (Tween* tween : found->second)
        if (auto* move = dynamic_cast<MoveTween*>(tween); move && move->IsActive()) move->ShiftInWorld(offset);
}

}  // namespace engine
