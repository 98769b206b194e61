#pragma once
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace engine {
class SceneObject;
}

namespace LevelEditors {

// An outline drawn with four thin quads under its parent object, in the parent's plane.
class WireRectangle {
public:
    static constexpr float LineWidth = 0.12f;

    static void Build(engine::SceneObject& parent, glm::vec2 centre, glm::vec2 size, engine::Color colour);
};

}  // namespace LevelEditors
