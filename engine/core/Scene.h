#pragma once
#include <string>

namespace engine {

// A loaded scene. Its objects live in the world and name it as theirs.
class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

private:
    std::string _name;
};

}  // namespace engine
