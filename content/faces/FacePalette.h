#pragma once
#include "engine/render/Image.h"

namespace content {

// Colours of the card faces. Every value has its own colour, taken from palettes that stay
// apart for colour-blind players, ordered so that neighbouring values also differ strongly in
// lightness.
class FacePalette {
public:
    // The colour of a numbered type (1 = 2 ... 11 = 2048); a neutral grey for any other type.
    static engine::Color32 Value(int typeID);
    // A dark ink of the same hue, for numerals on paper.
    static engine::Color32 Ink(int typeID);
    // Red, orange, yellow, green, blue, purple: the wild card's colours.
    static engine::Color32 Rainbow(int index);

    static engine::Color32 Mix(engine::Color32 a, engine::Color32 b, float t);
    // Towards white for amount > 0, towards black for amount < 0 (alpha kept).
    static engine::Color32 Shade(engine::Color32 colour, float amount);
    static engine::Color32 WithAlpha(engine::Color32 colour, float alpha);
    // Relative luminance 0..1 of the sRGB colour.
    static float Luminance(engine::Color32 colour);
    static bool IsLight(engine::Color32 colour);
};

}  // namespace content
