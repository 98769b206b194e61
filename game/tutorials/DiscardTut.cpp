/*
 * Points the inherited hint at the discard slot's position; without a slot, nothing happens.
 */
#include "game/tutorials/DiscardTut.h"

#include "engine/core/SceneObject.h"

namespace Tutorials {

void DiscardTut::DoTutorial() {
    if (engine::SceneObject* slot = DiscardSlot.Get()) ShowAt(slot->GetTransform().Position());
}

}  // namespace Tutorials
