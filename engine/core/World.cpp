/*
 * Carries scene objects and components through their whole life. An attached component gets
 * OnCreate and OnActivate at once, or in a batch while _buildDepth is above zero, and OnStart
 * waits in _pendingStarts until Step runs it. Destroy marks a tree and runs its callbacks, while
 * FreeDestroyed releases the memory later. Callbacks may create or destroy objects in the middle
 * of a loop, so many loops go by index, check Ref handles or empty a list before walking it.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <utility>

#include "engine/core/Registry.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
World* g_current = nullptr;
}

World::World()
    : _persistentScene(std::make_unique<Scene>("Persistent")), _activeScene(std::make_unique<Scene>("")) {
    // Worlds form a chain: the newest is current, and its destructor hands back to the one before
    // it.
    _previous = g_current;
    g_current = this;
}

// Only roots need destroying, as Destroy takes their children along. g_current is put back last,
// so callbacks of the current world still find it through Current().
World::~World() {
    for (size_t i = 0; i < _objects.size(); ++i)
        if (!_objects[i]->IsDestroyed() && !_objects[i]->GetTransform().Parent()) Destroy(*_objects[i]);
    _objects.clear();
    _systems.clear();
    if (g_current == this) g_current = _previous;
}

World& World::Current() { return *g_current; }
bool World::HasCurrent() { return g_current != nullptr; }

SceneObject& World::CreateObject(const std::string& name, SceneObject* parent) {
    Scene& scene = parent ? parent->GetScene() : *_activeScene;
    auto owned = std::make_unique<SceneObject>(*this, scene, name, _nextInstanceId++);
    SceneObject& o = *owned;
    _objects.push_back(std::move(owned));
    if (parent) o.GetTransform().SetParent(&parent->GetTransform(), false);
    return o;
}

SceneObject* World::Instantiate(const std::string& templatePath, SceneObject* parent) {
    const auto* builder = TemplateRegistry::Find(templatePath);
    if (!builder) {
        Log::Error("There is no object template \"" + templatePath + "\"");
        return nullptr;
    }
    // The build stays open until the parent is set, so a template placed under an inactive parent
    // gets no creation or activation callbacks yet.
    BeginBuild();
    SceneObject& o = (*builder)(*this);
    if (parent) o.GetTransform().SetParent(&parent->GetTransform(), false);
    EndBuild();
    return &o;
}

void World::BeginBuild() { ++_buildDepth; }

void World::EndBuild() {
    if (--_buildDepth > 0) return;
    ProcessBuilt(std::exchange(_built, {}));
}

// Objects that are inactive by now are skipped; ActivateTree creates their components when they
// are switched on. Handles and activity are checked again at each step, since a callback may
// destroy or switch off an object further down.
void World::ProcessBuilt(std::vector<Ref<SceneObject>> built) {
    // All creation callbacks first, then all activation callbacks, as a loaded scene does.
    for (auto& ref : built)
        if (SceneObject* o = ref.Get(); o && o->IsActiveInHierarchy())
            for (size_t i = 0; i < o->_components.size(); ++i)
                if (o->IsActiveInHierarchy()) CreateComponent(*o->_components[i]);
    for (auto& ref : built)
        if (SceneObject* o = ref.Get(); o && o->IsActiveInHierarchy())
            for (size_t i = 0; i < o->_components.size(); ++i) {
                Component& c = *o->_components[i];
                if (c._created && c._enabled && o->IsActiveInHierarchy()) ActivateComponent(c);
            }
}

void World::OnComponentAttached(Component& c) {
    SceneObject& o = c.GetObject();
    if (_buildDepth > 0) {
        // The object is queued, not the component: three components attached in one build leave
        // one entry, and ProcessBuilt walks all three.
        if (std::none_of(_built.begin(), _built.end(), [&](const Ref<SceneObject>& r) { return r.Get() == &o; }))
            _built.emplace_back(&o);
        return;
    }
    if (!o.IsActiveInHierarchy()) return;
    CreateComponent(c);
    if (c._enabled && o.IsActiveInHierarchy()) ActivateComponent(c);
}

void World::CreateComponent(Component& c) {
    if (c._created || c.IsExpired()) return;
    // Set before the call, so OnCreate runs once per component even if it leads back here.
    c._created = true;
    c.OnCreate();
}

void World::ActivateComponent(Component& c) {
    if (c._active || c.IsExpired()) return;
    c._active = true;
    c.OnActivate();
    // A component switched off and on before its first start is still queued, and _startQueued
    // keeps it from going in twice.
    if (!c._started && !c._startQueued && !c.IsExpired()) {
        c._startQueued = true;
        _pendingStarts.emplace_back(&c);
    }
}

void World::DeactivateComponent(Component& c) {
    if (!c._active) return;
    c._active = false;
    c.OnDeactivate();
}

void World::OnActiveChanged(SceneObject& o, bool nowActive) {
    if (nowActive) ActivateTree(o);
    else DeactivateTree(o);
}

// Goes from parent to children and stops at an object whose own switch is off, leaving everything
// below it inactive. During a build it only queues the objects for ProcessBuilt.
void World::ActivateTree(SceneObject& o) {
    if (!o._activeSelf || o._destroyed) return;
    if (_buildDepth > 0) {
        if (std::none_of(_built.begin(), _built.end(), [&](const Ref<SceneObject>& r) { return r.Get() == &o; }))
            _built.emplace_back(&o);
    } else {
        for (size_t i = 0; i < o._components.size() && o.IsActiveInHierarchy(); ++i) CreateComponent(*o._components[i]);
        for (size_t i = 0; i < o._components.size() && o.IsActiveInHierarchy(); ++i) {
            Component& c = *o._components[i];
            if (c._created && c._enabled) ActivateComponent(c);
        }
    }
    auto children = o.GetTransform().Children();
    for (Transform* child : children)
        if (o.IsActiveInHierarchy()) ActivateTree(child->GetObject());
}

// Children go before their parent, the reverse of ActivateTree. It has to run while _activeSelf is
// still true, or it returns without any callback.
void World::DeactivateTree(SceneObject& o) {
    if (!o._activeSelf || o._destroyed) return;
    auto children = o.GetTransform().Children();
    for (Transform* child : children) DeactivateTree(child->GetObject());
    for (auto& c : o._components) {
        DeactivateComponent(*c);
        _routines.StopAllOf(c.get());  // an inactive object's routines end, as its owner is gone from play
    }
}

void World::Destroy(SceneObject& object) {
    if (object._destroyed) return;
    if (object.IsActiveInHierarchy()) DeactivateTree(object);
    std::vector<SceneObject*> tree;
    std::vector<SceneObject*> stack{&object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        // A child destroyed earlier may stay attached until FreeDestroyed, and must not get its
        // callbacks again.
        if (o->_destroyed) continue;
        tree.push_back(o);
        for (Transform* child : o->GetTransform().Children()) stack.push_back(&child->GetObject());
    }
    // The whole tree is marked and expired before any OnDestroy runs, so a callback that destroys
    // another member of the tree returns at once.
    for (SceneObject* o : tree) {
        o->_destroyed = true;
        o->Expire();
        for (auto& c : o->_components) {
            c->LeaveRoster();
            c->Expire();
            _routines.StopAllOf(c.get());
        }
    }
    for (SceneObject* o : tree)
        for (auto& c : o->_components)
            if (c->_created) c->OnDestroy();
    _hasDestroyed = true;
}

void World::Destroy(SceneObject& object, float delaySeconds) {
    // The due time is absolute: a delay of 2.5 at time 10 is due in the first Step that brings
    // _time to 12.5 or beyond.
    _delayedDestroys.push_back({Ref<SceneObject>(&object), _time + delaySeconds});
}

SceneObject* World::FindObject(const std::string& name) const {
    // The name first: it rules out nearly every object without walking its parents.
    for (auto& o : _objects)
        if (o->Name == name && !o->IsDestroyed() && o->IsActiveInHierarchy()) return o.get();
    return nullptr;
}

size_t World::ObjectCount() const {
    return std::count_if(_objects.begin(), _objects.end(), [](auto& o) { return !o->IsDestroyed(); });
}

void World::LoadScene(const std::string& name) { _requestedScene = name; }

void World::LoadSceneNow(const std::string& name) { SwitchScene(name); }

const std::string& World::ActiveSceneName() const { return _activeScene->Name(); }

void World::SetSceneOfTree(SceneObject& o, Scene& scene) {
    o._scene = &scene;
    for (Transform* child : o.GetTransform().Children()) SetSceneOfTree(child->GetObject(), scene);
}

void World::SwitchScene(const std::string& name) {
    const auto* builder = SceneRegistry::Find(name);
    if (!builder) {
        Log::Error("There is no scene \"" + name + "\"");
        return;
    }
    Scene* old = _activeScene.get();
    for (size_t i = 0; i < _objects.size(); ++i) {
        SceneObject& o = *_objects[i];
        if (&o.GetScene() == old && !o.IsDestroyed() && !o.GetTransform().Parent()) Destroy(o);
    }
    // Objects point to their scene, so they are freed before the assignment below deletes the old
    // one.
    FreeDestroyed();
    _delayedDestroys.clear();
    auto next = std::make_unique<Scene>(name);
    _activeScene = std::move(next);
    BeginBuild();
    (*builder)(*this);
    EndBuild();
    Log::Info("Scene loaded: " + name);
    SceneLoaded.Invoke(name);
}

void World::RunPendingStarts() {
    // Repeats until nothing is queued, so a component activated by an OnStart starts in the same
    // frame.
    while (!_pendingStarts.empty()) {
        auto batch = std::exchange(_pendingStarts, {});
        for (auto& ref : batch) {
            Component* c = ref.Get();
            if (!c) continue;
            // Cleared even if the component is inactive now, so its next activation can queue it
            // again.
            c->_startQueued = false;
            if (c->_started || !c->IsActiveAndEnabled()) continue;
            c->_started = true;
            c->OnStart();
        }
    }
}

void World::FreeDestroyed() {
    if (!_hasDestroyed) return;
    _hasDestroyed = false;
    for (auto& o : _objects) {
        if (!o->IsDestroyed()) continue;
        Transform* parent = o->GetTransform().Parent();
        // A surviving parent must let go of the child, or it would stay linked to a transform that
        // is about to be freed.
        if (parent && !parent->GetObject().IsDestroyed()) o->GetTransform().SetParent(nullptr, false);
    }
    std::erase_if(_objects, [](const std::unique_ptr<SceneObject>& o) { return o->IsDestroyed(); });
}

void World::TickSystems(FramePhase phase) {
    for (size_t i = 0; i < _systems.size(); ++i)
        if (_systems[i]->Phase() == phase) _systems[i]->Tick(*this, _deltaTime);
}

// The order matters: starts run after the input systems, so a component switched on by input
// starts in the same frame, and destroyed objects keep their memory until drawing is over.
void World::Step(float deltaTime) {
    ++_frameCount;
    _deltaTime = deltaTime;
    _time += deltaTime;
    TickSystems(FramePhase::Input);
    RunPendingStarts();
    _routines.Tick(_time, _frameCount, _input.HasEvents());
    TickSystems(FramePhase::Tweens);
    TickSystems(FramePhase::Animation);
    if (!_delayedDestroys.empty()) {
        // Entries still waiting stay in front, those due or already gone move to the back. At time
        // 5, due times of 4, 7 and 5 keep 7 and fire 4 and 5.
        auto due = std::stable_partition(_delayedDestroys.begin(), _delayedDestroys.end(),
                                         [this](const DelayedDestroy& d) { return d.At > _time && d.Object; });
        std::vector<DelayedDestroy> fire(due, _delayedDestroys.end());
        _delayedDestroys.erase(due, _delayedDestroys.end());
        for (auto& d : fire)
            if (SceneObject* o = d.Object.Get()) Destroy(*o);
    }
    TickSystems(FramePhase::Late);
    TickSystems(FramePhase::Draw);
    FreeDestroyed();
    _input.EndFrame();
    if (_requestedScene) {
        // The request is cleared before the switch, so a LoadScene called while the new scene is
        // built holds for the next frame.
        std::string name = *_requestedScene;
        _requestedScene.reset();
        SwitchScene(name);
    }
}

bool World::IsBusy() const {
    if (_input.HasEvents() || !_delayedDestroys.empty() || !_pendingStarts.empty() || _requestedScene) return true;
    // A routine due now counts as busy; for one due later, SecondsToNextWake tells how long the
    // world can sleep.
    if (std::optional<double> wake = _routines.NextWake(_time); wake && *wake <= _time) return true;
    return std::any_of(_systems.begin(), _systems.end(), [](auto& s) { return s->IsBusy(); });
}

std::optional<double> World::SecondsToNextWake() const {
    std::optional<double> wake = _routines.NextWake(_time);
    if (!wake) return std::nullopt;
    return *wake - _time;
}

}  // namespace engine
