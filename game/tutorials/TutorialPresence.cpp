#include "game/tutorials/TutorialPresence.h"

#include "engine/core/World.h"
#include "game/core/GameManager.h"

namespace Tutorials {

bool IsTutorialRunning() { return engine::World::Current().ActiveSceneName() == Core::GameManager::InTutorialSceneName; }

}  // namespace Tutorials
