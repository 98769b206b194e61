/*
 * Announces OnLoginSceneLoaded as soon as the component is created.
 */
#include "game/core/LoginSceneManager.h"

#include "game/core/events/CoreEvents.h"

namespace Core {

void LoginSceneManager::OnCreate() { Events::CoreEvents::OnLoginSceneLoaded.Invoke(); }

}  // namespace Core
