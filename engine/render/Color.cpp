/*
 * Converts colours between text, bytes and floats from 0 to 1. FromHtml looks up a name or reads
 * hex digits into bytes, and those bytes go through the same Channel8 scaling as FromColor32;
 * ToColor32 goes the other way with clamping and rounding.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine {

namespace {
struct NamedColor {
    // Names have to be lower case here, because FromHtml lowers its text before comparing and
    // would never match a capital.
    const char* Name;
    Color Value;
};
constexpr std::array<NamedColor, 22> NamedColors{{
    {"red", {1, 0, 0, 1}},          {"cyan", {0, 1, 1, 1}},          {"blue", {0, 0, 1, 1}},
    {"darkblue", {0, 0, 0.627f, 1}}, {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
    {"purple", {0.502f, 0, 0.502f, 1}}, {"yellow", {1, 1, 0, 1}},    {"lime", {0, 1, 0, 1}},
    {"fuchsia", {1, 0, 1, 1}},      {"magenta", {1, 0, 1, 1}},       {"white", {1, 1, 1, 1}},
    {"silver", {0.753f, 0.753f, 0.753f, 1}}, {"grey", {0.502f, 0.502f, 0.502f, 1}},
    {"gray", {0.502f, 0.502f, 0.502f, 1}}, {"black", {0, 0, 0, 1}},   {"orange", {1, 0.647f, 0, 1}},
    {"brown", {0.647f, 0.165f, 0.165f, 1}}, {"maroon", {0.502f, 0, 0, 1}}, {"green", {0, 0.502f, 0, 1}},
    {"olive", {0.502f, 0.502f, 0, 1}}, {"navy", {0, 0, 0.502f, 1}},  {"teal", {0, 0.502f, 0.502f, 1}},
}};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

float Channel8(uint8_t v) { return static_cast<float>(v) / 255.0f; }
uint8_t To8(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

std::optional<Color> Color::FromHtml(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        std::string lower(text);
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const auto& named : NamedColors)
            if (lower == named.Name) return named.Value;
        return std::nullopt;
    }
    std::string digits = text.substr(1);
    std::array<int, 8> d{};
    for (size_t i = 0; i < digits.size(); ++i) {
        // The length test has to stand before the assignment, so a ninth digit is refused without
        // writing past the array. HexDigit's -1 refuses other characters.
        if (i >= d.size() || (d[i] = HexDigit(digits[i])) < 0) return std::nullopt;
    }
    // Multiplying by 17 doubles a single digit, as 17 is 16 + 1: "#F80" gives 255, 136 and 0, the
    // same as "#FF8800".
    auto one = [&](size_t i) { return Channel8(static_cast<uint8_t>(d[i] * 17)); };
    auto two = [&](size_t i) { return Channel8(static_cast<uint8_t>(d[i] * 16 + d[i + 1])); };
    // Lengths such as 0, 1, 2, 5 or 7 match no form and answer nothing, even when their digits are
    // good.
    switch (digits.size()) {
        case 3: return Color{one(0), one(1), one(2), 1.0f};
        case 4: return Color{one(0), one(1), one(2), one(3)};
        case 6: return Color{two(0), two(2), two(4), 1.0f};
        case 8: return Color{two(0), two(2), two(4), two(6)};
        default: return std::nullopt;
    }
}

Color Color::FromColor32(Color32 c) { return {Channel8(c.R), Channel8(c.G), Channel8(c.B), Channel8(c.A)}; }

Color Color::Lerp(const Color& a, const Color& b, float t) {
    // A t outside 0..1 gives the nearer end colour instead of running past it.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
}

Color32 Color::ToColor32() const { return {To8(R), To8(G), To8(B), To8(A)}; }

}  // namespace engine
