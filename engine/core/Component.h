#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class World;
struct PointerEvent;

// Behaviour attached to a scene object. The object owns it; others hold a Ref.
class Component : public Trackable {
public:
    ~Component() override = default;

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const;
    World& GetWorld() const;

    bool IsEnabled() const { return _enabled; }
    // Switching a component off runs its deactivation callback; on again, its activation.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Starts a waiting routine owned by this component; it runs at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

protected:
    // Once, when the object is first active after the component was added.
    virtual void OnCreate() {}
    // Each time the component becomes active and enabled (after OnCreate the first time).
    virtual void OnActivate() {}
    // Each time it stops being active and enabled, children before parents; also before destruction.
    virtual void OnDeactivate() {}
    // Once, before the first frame in which the component is active.
    virtual void OnStart() {}
    // When the object is destroyed, after its handles have turned null.
    virtual void OnDestroy() {}

public:
    // Pointer callbacks on the object's collider (press, every frame while held, release).
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}

private:
    friend class SceneObject;
    friend class World;
    template <class T>
    friend class Roster;
    void Expire() { Trackable::Expire(); }
    // Kinds the frame walks join their world's roster while they are enabled and not destroyed
    // (Rostered).
    virtual void JoinRoster() {}
    virtual void LeaveRoster() {}

    SceneObject* _object = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _active = false;   // activation callback ran and deactivation not yet
    bool _started = false;
    bool _startQueued = false;
    int _rosterSlot = -1;  // where its roster keeps it, -1 while out of it
};

}  // namespace engine

#include "engine/core/SceneObject.h"
