#pragma once
#include <array>

#include <glm/glm.hpp>

#include "engine/core/Rostered.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

// A component that shows something: the renderer asks every active, enabled one for its quads,
// walking the world's roster of them.
// Under a screen canvas it is drawn in screen pixels with the canvas; elsewhere through each camera.
class Renderable : public Rostered<Renderable> {
public:
    Material& GetMaterial() { return _material; }
    const Material& GetMaterial() const { return _material; }

    // Adds what it shows to the picture being drawn.
    virtual void Collect(DrawList& list) = 0;

protected:
    // The corners of a rectangle of the object's own plane, anticlockwise from the bottom left.
    static std::array<glm::vec3, 4> Corners(const glm::mat4& toWorld, glm::vec2 min, glm::vec2 max) {
        return {glm::vec3(toWorld * glm::vec4(min.x, min.y, 0, 1)), glm::vec3(toWorld * glm::vec4(max.x, min.y, 0, 1)),
                glm::vec3(toWorld * glm::vec4(max.x, max.y, 0, 1)), glm::vec3(toWorld * glm::vec4(min.x, max.y, 0, 1))};
    }

    Material _material;
};

}  // namespace engine
