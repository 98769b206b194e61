#pragma once
#include <glm/glm.hpp>

#include "engine/render/Raster.h"

namespace content {

// The shapes that tell the values apart besides colour and numeral: a pip for the corners
// (circle, diamond, triangle, square, star, heart, hexagon, cross, moon, clover, crown) and a
// background pattern (dots, stripes, diamonds, waves, stars, checks, honeycomb, crosses,
// chevrons, rings, rays), one of each per numbered type.
class ValueMotif {
public:
    using Path = engine::Raster::Path;

    // The pip of a numbered type, about `size` pixels across; a circle for any other type.
    static Path Pip(int typeID, glm::vec2 centre, float size);
    // The pattern of a numbered type tiled over the area (min x, min y, max x, max y) with
    // cells of about `cell` pixels; meant to be clipped to the area.
    static Path Pattern(int typeID, glm::vec4 area, float cell);

    // Shapes that other pictures share.
    static Path Heart(glm::vec2 centre, float size);
    static Path Crown(glm::vec2 centre, float size);
    static Path Moon(glm::vec2 centre, float size);
    static Path Sparkle(glm::vec2 centre, float size);
    // An arrow pointing up (or down), `size` pixels tall.
    static Path Arrow(glm::vec2 centre, float size, bool up);
};

}  // namespace content
