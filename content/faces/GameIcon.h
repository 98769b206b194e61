#pragma once
#include "engine/render/Image.h"

namespace content {

// The game's icon for desktops: a 2048 card lying over a closed card on a square of green felt,
// drawn by the card painter at the size asked for (small sizes show the 2048 card alone, which
// stays readable).
class GameIcon {
public:
    static constexpr int SmallestWithTwoCards = 48;

    static engine::Image Draw(int pixels);
};

}  // namespace content
