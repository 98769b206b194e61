#pragma once
#include <algorithm>
#include <cmath>

namespace LevelTools {

// The table as the level scene lays it out: card size, the area where card centres may lie,
// and the covering test between two resting cards.
class TableGeometry {
public:
    static constexpr float CardWidth = 3.0f;
    static constexpr float CardHeight = 4.2f;
    static constexpr float MinX = -8.6f;
    static constexpr float MaxX = 8.6f;
    static constexpr float MinY = -1.0f;
    static constexpr float MaxY = 14.5f;
    static constexpr float LayerZPadding = -0.3f;
    static constexpr float MaxTilt = 8.0f;
    // Overlaps or gaps thinner than this are too close to call: the scene's own box test
    // could decide either way, so levels keep clear of them.
    static constexpr float AmbiguousDepth = 0.05f;

    static float RestingZ(int layerZ) { return layerZ * LayerZPadding + 0.0f; }

    static bool InsideTable(float x, float y) { return x >= MinX && x <= MaxX && y >= MinY && y <= MaxY; }

    // How deep two card boxes, each turned by its tilt (degrees about z), run into each other:
    // positive when they overlap, negative (the gap) when they do not.
    static float OverlapDepth(float ax, float ay, float aTilt, float bx, float by, float bTilt) {
        const float a = aTilt * Radians, b = bTilt * Radians;
        const float axes[4][2] = {{std::cos(a), std::sin(a)},
                                  {-std::sin(a), std::cos(a)},
                                  {std::cos(b), std::sin(b)},
                                  {-std::sin(b), std::cos(b)}};
        const float dx = bx - ax, dy = by - ay;
        float depth = 1e9f;
        for (const auto& n : axes) {
            const float reachA = HalfReach(a, n[0], n[1]);
            const float reachB = HalfReach(b, n[0], n[1]);
            const float distance = std::fabs(dx * n[0] + dy * n[1]);
            depth = std::min(depth, reachA + reachB - distance);
        }
        return depth;
    }

private:
    static constexpr float Radians = 3.14159265358979f / 180.0f;

    // Half the length of a card's shadow on the unit axis (nx, ny).
    static float HalfReach(float angle, float nx, float ny) {
        const float ux = std::cos(angle), uy = std::sin(angle);
        return 0.5f * CardWidth * std::fabs(ux * nx + uy * ny) + 0.5f * CardHeight * std::fabs(-uy * nx + ux * ny);
    }
};

}  // namespace LevelTools
