#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class SceneObject;
class World;

// Object templates by path ("Core/GameManager", a card ...): a builder makes the object with its components.
class TemplateRegistry {
public:
    using Builder = std::function<SceneObject&(World&)>;
    static void Register(const std::string& path, Builder builder);
    static void Unregister(const std::string& path);
    static const Builder* Find(const std::string& path);

private:
    static std::map<std::string, Builder>& Map();
};

// Scenes by name: a builder creates the scene's objects.
class SceneRegistry {
public:
    using Builder = std::function<void(World&)>;
    static void Register(const std::string& name, Builder builder);
    static const Builder* Find(const std::string& name);

private:
    static std::map<std::string, Builder>& Map();
};

}  // namespace engine
