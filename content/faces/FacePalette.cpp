#include "content/faces/FacePalette.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/cards/CardList.h"

namespace content {

using engine::Color32;

namespace {

// Light and dark colours alternate up the values; hues from the Okabe-Ito and Tol palettes.
constexpr std::array<Color32, Cards::CardList::Card2048ID> ValueColours{{
    {0x56, 0xB4, 0xE9, 255},  // 2     sky blue
    {0xD5, 0x5E, 0x00, 255},  // 4     vermillion
    {0xF0, 0xE4, 0x42, 255},  // 8     yellow
    {0x00, 0x72, 0xB2, 255},  // 16    blue
    {0xE6, 0x9F, 0x00, 255},  // 32    orange
    {0x33, 0x22, 0x88, 255},  // 64    indigo
    {0xCC, 0x79, 0xA7, 255},  // 128   reddish purple
    {0x11, 0x77, 0x33, 255},  // 256   green
    {0xDD, 0xCC, 0x77, 255},  // 512   sand
    {0x88, 0x22, 0x55, 255},  // 1024  wine
    {0xE8, 0xB0, 0x30, 255},  // 2048  gold
}};

constexpr std::array<Color32, 6> RainbowColours{{
    {0xE5, 0x39, 0x35, 255}, {0xFB, 0x8C, 0x00, 255}, {0xFD, 0xD8, 0x35, 255},
    {0x43, 0xA0, 0x47, 255}, {0x1E, 0x88, 0xE5, 255}, {0x8E, 0x24, 0xAA, 255},
}};

float Linear(uint8_t channel) {
    float c = float(channel) / 255.0f;
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

Color32 FacePalette::Value(int typeID) {
    if (typeID < 1 || typeID > static_cast<int>(ValueColours.size())) return {0x8C, 0x8C, 0x8C, 255};
    return ValueColours[static_cast<size_t>(typeID - 1)];
}

Color32 FacePalette::Ink(int typeID) {
    // Darken until the ink reads as near-black of its hue, however light the value colour is.
    Color32 ink = Value(typeID);
    for (int i = 0; i < 12 && Luminance(ink) > 0.035f; ++i) ink = Shade(ink, -0.2f);
    return ink;
}

Color32 FacePalette::Rainbow(int index) {
    const int n = static_cast<int>(RainbowColours.size());
    return RainbowColours[static_cast<size_t>(((index % n) + n) % n)];
}

Color32 FacePalette::Mix(Color32 a, Color32 b, float t) {
    auto mix = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::clamp(float(x) + (float(y) - float(x)) * t + 0.5f, 0.0f, 255.0f));
    };
    return {mix(a.R, b.R), mix(a.G, b.G), mix(a.B, b.B), mix(a.A, b.A)};
}

Color32 FacePalette::Shade(Color32 colour, float amount) {
    Color32 toward = amount > 0 ? Color32{255, 255, 255, colour.A} : Color32{0, 0, 0, colour.A};
    return Mix(colour, toward, std::abs(amount));
}

Color32 FacePalette::WithAlpha(Color32 colour, float alpha) {
    colour.A = static_cast<uint8_t>(std::clamp(alpha * 255.0f + 0.5f, 0.0f, 255.0f));
    return colour;
}

float FacePalette::Luminance(Color32 c) { return 0.2126f * Linear(c.R) + 0.7152f * Linear(c.G) + 0.0722f * Linear(c.B); }

// From this luminance on, dark ink contrasts more than white does.
bool FacePalette::IsLight(Color32 colour) { return Luminance(colour) > 0.24f; }

}  // namespace content
