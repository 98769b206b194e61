#pragma once
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Channel.h"
#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Roster.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"

namespace engine {

// The running game: every scene object, the loaded scenes, time, and the engine systems.
// One frame is Step(dt); the application drives it with a real or a fixed clock.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world most recently created and still alive.
    static World& Current();
    static bool HasCurrent();

    // --- objects
    // A new, active object in the active scene (or beside its parent).
    SceneObject& CreateObject(const std::string& name, SceneObject* parent = nullptr);
    // Creates an object from a registered template; null (with a log line) when the path is unknown.
    SceneObject* Instantiate(const std::string& templatePath, SceneObject* parent = nullptr);
    // Deactivates the object and its children at once, nulls their handles, runs their destroy
    // callbacks; memory is freed at the end of the frame.
    void Destroy(SceneObject& object);
    void Destroy(SceneObject& object, float delaySeconds);

    // Objects created between these two calls get their creation callbacks together, then their
    // activation callbacks, as a loaded scene does. Nested calls join the outer batch.
    void BeginBuild();
    void EndBuild();

    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> found;
        for (auto& o : _objects) {
            if (o->IsDestroyed() || !o->IsActiveInHierarchy()) continue;
            for (auto* t : o->GetComponents<T>()) found.push_back(t);
        }
        return found;
    }
    template <class T>
    T* FindObjectOfType() const {
        for (auto& o : _objects) {
            if (o->IsDestroyed() || !o->IsActiveInHierarchy()) continue;
            if (auto* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // The active, enabled components of a rostered kind (Rostered), without a search.
    template <class T>
    Roster<T>& RosterOf() {
        auto& slot = _rosters[std::type_index(typeid(T))];
        if (!slot) slot = std::make_unique<Roster<T>>();
        return static_cast<Roster<T>&>(*slot);
    }
    SceneObject* FindObject(const std::string& name) const;
    size_t ObjectCount() const;

    // --- scenes
    // Takes effect at the end of the current frame.
    void LoadScene(const std::string& name);
    // Builds the scene right away (start-up and tests).
    void LoadSceneNow(const std::string& name);
    const std::string& ActiveSceneName() const;
    Scene& ActiveScene() { return *_activeScene; }
    Scene& PersistentScene() { return *_persistentScene; }
    // Raised after a scene is built, before its start callbacks; names the scene.
    Channel<const std::string&> SceneLoaded;

    // --- frames and time
    void Step(float deltaTime);
    // Seconds of game time since the world began, exact enough for months of play.
    double Time() const { return _time; }
    // Moves the clock to a time of the game before anything waits on it: long-run checks start
    // far on in the game's life.
    void StartClockAt(double seconds) { _time = seconds; }
    float DeltaTime() const { return _deltaTime; }
    long FrameCount() const { return _frameCount; }
    int TargetFrameRate = 60;
    // True while input waits, a routine, a delayed destruction, a start callback, a scene switch or a busy
    // system needs more frames. A routine pausing for some seconds needs none until it wakes.
    bool IsBusy() const;
    // Seconds of game time until a pausing routine wakes; none when nothing waits on the clock.
    std::optional<double> SecondsToNextWake() const;
    // Moves the clock on by time spent asleep while the world was not busy, so pauses last as
    // long on the player's clock as they say.
    void Doze(double seconds) { _time += seconds; }

    RoutineScheduler& Routines() { return _routines; }
    engine::Input& GetInput() { return _input; }
    engine::Screen& GetScreen() { return _screen; }

    // --- systems
    template <class T>
    T& AddSystem(std::unique_ptr<T> system) {
        T& ref = *system;
        _systemsByType[std::type_index(typeid(T))] = system.get();
        _systems.push_back(std::move(system));
        return ref;
    }
    template <class T>
    T* GetSystem() const {
        auto it = _systemsByType.find(std::type_index(typeid(T)));
        return it == _systemsByType.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    friend class SceneObject;
    friend class Component;

    void OnComponentAttached(Component& c);
    void OnActiveChanged(SceneObject& o, bool nowActive);
    void ActivateTree(SceneObject& o);
    void DeactivateTree(SceneObject& o);
    void CreateComponent(Component& c);
    void ActivateComponent(Component& c);
    void DeactivateComponent(Component& c);
    void ProcessBuilt(std::vector<Ref<SceneObject>> built);
    void RunPendingStarts();
    void FreeDestroyed();
    void SwitchScene(const std::string& name);
    void TickSystems(FramePhase phase);
    void SetSceneOfTree(SceneObject& o, Scene& scene);

    std::unordered_map<std::type_index, std::unique_ptr<RosterBase>> _rosters;
    std::vector<std::unique_ptr<SceneObject>> _objects;
    std::unique_ptr<Scene> _persistentScene;
    std::unique_ptr<Scene> _activeScene;
    std::optional<std::string> _requestedScene;
    int _nextInstanceId = 1;
    int _buildDepth = 0;
    std::vector<Ref<SceneObject>> _built;
    std::vector<Ref<Component>> _pendingStarts;
    struct DelayedDestroy {
        Ref<SceneObject> Object;
        double At;
    };
    std::vector<DelayedDestroy> _delayedDestroys;
    bool _hasDestroyed = false;

    double _time = 0.0;
    float _deltaTime = 0.0f;
    long _frameCount = 0;
    RoutineScheduler _routines;
    engine::Input _input;
    engine::Screen _screen;
    std::vector<std::unique_ptr<System>> _systems;
    std::unordered_map<std::type_index, System*> _systemsByType;
    World* _previous = nullptr;
};

}  // namespace engine
