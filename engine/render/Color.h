#pragma once
#include <optional>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// A colour with straight alpha, each channel 0..1; renderers multiply it with their pictures.
struct Color {
    float R = 1.0f, G = 1.0f, B = 1.0f, A = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a plain colour name ("red", "white" ...);
    // nothing for any other text.
    static std::optional<Color> FromHtml(const std::string& text);
    static Color FromColor32(Color32 c);
    static Color Lerp(const Color& a, const Color& b, float t);

    Color32 ToColor32() const;
    Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    Color operator*(const Color& other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color& other) const = default;
};

}  // namespace engine
