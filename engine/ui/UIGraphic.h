#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/DrawList.h"

namespace engine {

class UIRect;

// Something drawn in its object's UI rectangle: a picture or a text.
class UIGraphic : public Component {
public:
    engine::Color Color = engine::Color::White();
    // Whether the pointer stops at it (and does not reach the world or what lies below).
    bool RaycastTarget = true;

    // Adds its quads; toScreen maps its own units to screen pixels, tint multiplies its colour.
    virtual void Collect(DrawList& list, const glm::mat4& toScreen, const engine::Color& tint) = 0;
    bool ContainsScreenPoint(glm::vec2 pixels);

protected:
    UIRect* Rect() const;
    // Projects a rectangle of its own units; false when it falls outside the picture's depth.
    static bool Project(const DrawList& list, const glm::mat4& toScreen, glm::vec2 min, glm::vec2 max, DrawList::Quad& quad);
};

}  // namespace engine
