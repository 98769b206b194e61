#pragma once
#include "engine/core/Ref.h"
#include "game/tutorials/PointingTut.h"

namespace Tutorials {

// The level in which the discard slot comes into play points at it.
class DiscardTut : public PointingTut {
public:
    engine::Ref<engine::SceneObject> DiscardSlot;  // set in the scene

    void DoTutorial() override;
};

}  // namespace Tutorials
