/*
 * Searches the current world for a TutorialManager on each call and caches nothing.
 */
#include "game/tutorials/TutorialPresence.h"

#include "engine/core/World.h"
#include "game/tutorials/TutorialManager.h"

namespace Tutorials {

bool IsTutorialRunning() { return engine::World::Current().FindObjectOfType<TutorialManager>() != nullptr; }

}  // namespace Tutorials
