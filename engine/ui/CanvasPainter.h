#pragma once

namespace engine {

class DrawList;
class World;

// Adds the screen canvases to a picture of the screen: canvases by sort order, each in
// hierarchy order, so later siblings lie on top of earlier ones.
class CanvasPainter {
public:
    static void Collect(World& world, DrawList& list);
};

}  // namespace engine
