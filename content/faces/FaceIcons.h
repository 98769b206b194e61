#pragma once
#include <glm/glm.hpp>

#include "engine/render/Raster.h"

namespace content {

// The outlines of the special cards' pictures; each face style paints them in its own way.
class FaceIcons {
public:
    using Path = engine::Raster::Path;

    struct Hammer {
        Path Handle;
        Path Grip;  // the wrapped lower part of the handle
        Path Head;
        Path Ends;  // the two striking faces of the head
    };
    // A sledge hammer `size` pixels long, head up, leaning by `angle` radians (clockwise).
    static Hammer MakeHammer(glm::vec2 centre, float size, float angle);

    struct Bomb {
        Path Body;
        Path Cap;
        Path Fuse;
        glm::vec2 Spark;  // the burning end of the fuse
    };
    // A round bomb of the given radius; its fuse leaves towards the top right.
    static Bomb MakeBomb(glm::vec2 centre, float radius);

    // The band of a ring between two angles (radians, clockwise from the right).
    static Path RingSegment(glm::vec2 centre, float outerRadius, float innerRadius, float fromAngle, float toAngle);
    // Dashes along the outline of a rounded rectangle.
    static Path DashedRoundedRect(glm::vec2 min, glm::vec2 size, float radius, float width, float dash, float gap);
};

}  // namespace content
