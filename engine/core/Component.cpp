/*
 * Reaches the transform and world through the owning object, and keeps roster membership and
 * activation in step with the enabled flag.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const { return _object->GetTransform(); }

World& Component::GetWorld() const { return _object->GetWorld(); }

bool Component::IsActiveAndEnabled() const { return _enabled && !IsExpired() && _object->IsActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled == _enabled) return;
    _enabled = enabled;
    // Once destroyed, only the flag changes; the component must not rejoin a roster.
    if (IsExpired()) return;
    if (enabled) JoinRoster();
    else LeaveRoster();
    // The roster follows the flag even under an inactive object; activation also needs the object
    // active and _created set.
    if (!_object->IsActiveInHierarchy() || !_created) return;
    if (enabled) GetWorld().ActivateComponent(*this);
    else GetWorld().DeactivateComponent(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsExpired()) return {};
    World& world = GetWorld();
    return world.Routines().Start(*this, std::move(routine), world.Time(), world.FrameCount());
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() { GetWorld().Routines().StopAllOf(this); }

}  // namespace engine
