#pragma once
#include "engine/core/Ref.h"
#include "game/tutorials/PointingTut.h"

namespace Cards {
class DeckManager;
}

namespace Tutorials {

// The level in which the deck comes into play points at it.
class DeckTut : public PointingTut {
public:
    engine::Ref<Cards::DeckManager> DeckManager;  // set in the scene

    void DoTutorial() override;
};

}  // namespace Tutorials
