#pragma once
#include "engine/core/Ref.h"
#include "game/tutorials/PointingTut.h"

namespace Cards {
class WildCardSlot;
}

namespace Tutorials {

// The first wild card a player ever receives points at the wild card slot, once per player.
class WildCardTut : public PointingTut {
public:
    engine::Ref<Cards::WildCardSlot> WildCardSlot;  // set in the scene

    // Nothing once the hint has run; otherwise the flag is saved first, then the hint shows.
    void DoTutorial() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnWildCardAdded(int amount);
};

}  // namespace Tutorials
