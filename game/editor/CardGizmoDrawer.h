#pragma once
#include "engine/core/Component.h"

namespace LevelEditors {

// Stands where the editor's card aids hang; the cards draw their own outlines and covers, so it
// has nothing of its own to draw.
class CardGizmoDrawer : public engine::Component {};

}  // namespace LevelEditors
