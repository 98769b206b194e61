/*
 * Keeps two program-wide builder tables, filled through Register and read through Find.
 */
#include "engine/core/Registry.h"

namespace engine {

std::map<std::string, TemplateRegistry::Builder>& TemplateRegistry::Map() {
    // Made on first use, so registering from another file's static initializer works in any order.
    static std::map<std::string, Builder> map;
    return map;
}
void TemplateRegistry::Register(const std::string& path, Builder builder) { Map()[path] = std::move(builder); }
void TemplateRegistry::Unregister(const std::string& path) { Map().erase(path); }
// Null when unknown; otherwise the pointer stays valid as other paths are added, until this one is
// unregistered.
const TemplateRegistry::Builder* TemplateRegistry::Find(const std::string& path) {
    auto it = Map().find(path);
    return it == Map().end() ? nullptr : &it->second;
}

std::map<std::string, SceneRegistry::Builder>& SceneRegistry::Map() {
    static std::map<std::string, Builder> map;
    return map;
}
void SceneRegistry::Register(const std::string& name, Builder builder) { Map()[name] = std::move(builder); }
const SceneRegistry::Builder* SceneRegistry::Find(const std::string& name) {
    auto it = Map().find(name);
    return it == Map().end() ? nullptr : &it->second;
}

}  // namespace engine
