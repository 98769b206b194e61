/*
 * Builds a rectangle's outline from four child objects, each a thin quad centred on one edge and
 * placed in the parent's local units.
 */
#include "game/editor/WireRectangle.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/QuadRenderer.h"

namespace LevelEditors {

void WireRectangle::Build(engine::SceneObject& parent, glm::vec2 centre, glm::vec2 size, engine::Color colour) {
    // Each bar runs half a LineWidth past both ends of its edge, which fills the corners: a 4 by 2
    // rectangle gets horizontal bars 4.12 long and vertical ones 2.12 long.
    const struct {
        glm::vec2 At;
        glm::vec2 Size;
    } sides[] = {{{centre.x, centre.y + size.y / 2}, {size.x + LineWidth, LineWidth}},
                 {{centre.x, centre.y - size.y / 2}, {size.x + LineWidth, LineWidth}},
                 {{centre.x - size.x / 2, centre.y}, {LineWidth, size.y + LineWidth}},
                 {{centre.x + size.x / 2, centre.y}, {LineWidth, size.y + LineWidth}}};
    for (const auto& side : sides) {
        engine::SceneObject& line = parent.GetWorld().CreateObject("Line", &parent);
        line.GetTransform().SetLocalPosition({side.At, 0.0f});
        auto& quad = line.AddComponent<engine::QuadRenderer>();
        quad.Width = side.Size.x;
        quad.Height = side.Size.y;
        quad.GetMaterial().Tint = colour;
    }
}

}  // namespace LevelEditors
