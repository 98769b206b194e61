#pragma once
#include "engine/core/Roster.h"
#include "engine/core/World.h"

namespace engine {

// A component kind that its world keeps in a roster while the component is enabled and not
// destroyed (renderables, cameras, canvases): derive T from Rostered<T> and walk
// World::RosterOf<T>().
template <class T>
class Rostered : public Component {
private:
    void JoinRoster() final { GetWorld().template RosterOf<T>().Add(static_cast<T&>(*this)); }
    void LeaveRoster() final { GetWorld().template RosterOf<T>().Remove(static_cast<T&>(*this)); }
};

}  // namespace engine
