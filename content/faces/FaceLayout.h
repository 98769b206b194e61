#pragma once
#include <algorithm>
#include <cmath>

namespace content {

// Sizes and places shared by every card picture, in face units from the top-left corner. A card
// is 3.0 x 4.2 world units, 100 face units a world unit; pictures are drawn at whatever number of
// pixels a unit the screen needs.
struct FaceLayout {
    static constexpr int Width = 300;
    static constexpr int Height = 420;
    static constexpr float UnitsPerWorldUnit = 100.0f;
    static constexpr float CornerRadius = 26.0f;

    // The glow reaches 0.3 world units beyond every edge of the card it is centred on.
    static constexpr int GlowMargin = 30;
    static constexpr int GlowWidth = Width + 2 * GlowMargin;
    static constexpr int GlowHeight = Height + 2 * GlowMargin;

    // The clear disc on the bomb face where the game writes the moves left.
    static constexpr float BombCounterX = 150.0f;
    static constexpr float BombCounterY = 240.0f;
    static constexpr float BombCounterRadius = 54.0f;

    // Corner marks: value pips top-left and bottom-right, counter badges top-right and bottom-left.
    static constexpr float CornerInset = 50.0f;

    // Pixels for a length in face units at the given pixels a unit (at least one).
    static int Pixels(float units, float scale) { return std::max(1, static_cast<int>(std::lround(units * scale))); }
};

}  // namespace content
