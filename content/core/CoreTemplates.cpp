/*
 * Registers a template for each of three managers, so that each can be made by name as an object
 * holding just that component.
 */
#include "content/core/CoreTemplates.h"

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/CoreManager.h"
#include "game/core/GameManager.h"
#include "game/progress/StatisticsManager.h"

namespace content {

namespace {
template <class T>
void RegisterManager(const char* name) {
    // The template is found under CorePath followed by the name, while the object itself carries
    // the bare name.
    engine::TemplateRegistry::Register(std::string(Core::CoreManager::CorePath) + name,
                                       [name](engine::World& world) -> engine::SceneObject& {
                                           // The lambda keeps the pointer, not the text, so the
                                           // name must outlive the registration, as a string
                                           // constant does.
                                           auto& object = world.CreateObject(name);
                                           object.AddComponent<T>();
                                           return object;
                                       });
}
}  // namespace

void RegisterCoreTemplates() {
    RegisterManager<Core::GameManager>(Core::CoreManager::GameManagerPath);
    RegisterManager<Core::AnalyticsManager>(Core::CoreManager::AnalyticsManagerPath);
    RegisterManager<Core::StatisticsManager>(Core::CoreManager::StatisticsManagerPath);
}

}  // namespace content
