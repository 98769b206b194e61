/*
 * Records the placeholder's pose at creation, so moving it later does not change where its card is
 * laid.
 */
#include "game/tutorials/TutorialCardData.h"

#include "engine/core/Transform.h"
#include "game/cards/Card.h"
#include "game/cards/HandSlot.h"

namespace Tutorials {

void TutorialCardData::OnCreate() {
    _initPos = GetTransform().Position();
    _initEulRot = GetTransform().EulerAngles();
}

}  // namespace Tutorials
