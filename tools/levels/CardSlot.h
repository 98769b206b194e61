#pragma once

namespace LevelTools {

// A place for a card in a layout: its centre, layer and tilt (degrees about z).
struct CardSlot {
    float X = 0.0f;
    float Y = 0.0f;
    int Layer = 0;
    float Tilt = 0.0f;
};

}  // namespace LevelTools
