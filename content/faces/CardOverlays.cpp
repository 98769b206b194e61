/*
 * Paints the pictures laid under, over and around a card: two ice layers, a glow and the counter
 * marks. Each picture starts from a blank image and is drawn in layout units that the raster
 * scales to pixels. Order matters within a method, since later shapes cover earlier ones. The ice
 * layers clip to the card's rounded outline and lift the clip before drawing the rim.
 */
#include "content/faces/CardOverlays.h"

#include <vector>

#include "content/faces/FaceLayout.h"
#include "content/faces/ValueMotif.h"
#include "engine/render/Raster.h"

namespace content {

using engine::Color32;
using engine::Image;
using engine::Raster;
using Path = Raster::Path;
using Paint = Raster::Paint;

namespace {

constexpr float W = FaceLayout::Width, H = FaceLayout::Height, R = FaceLayout::CornerRadius;
constexpr Color32 White{255, 255, 255, 255};

Path Card() { return Path::RoundedRect({0, 0}, {W, H}, R); }

// A faint blue line, 2 units wider, lies under the white one and shows 1 unit on either side.
// Width 2.2 at opacity 0.8 gives a blue line of 4.2 at 0.2.
void Crack(Raster& raster, const Path::Contour& points, float width, float opacity) {
    raster.Fill(Path::Polyline(points, width + 2), Paint::Solid({0x4A, 0x90, 0xC0, 255}, 0.25f * opacity));
    raster.Fill(Path::Polyline(points, width), Paint::Solid(White, opacity));
}

}  // namespace

// Sizes go through FaceLayout::Pixels, as in CardFaceSet, so the image matches the size its
// texture was declared with.
Image CardOverlays::Blank(float width, float height) const {
    return Image(FaceLayout::Pixels(width, _scale), FaceLayout::Pixels(height, _scale));
}

Image CardOverlays::IceBelow() const {
    Image image = Blank(W, H);
    Raster raster(image, _scale);
    raster.SetClip(Card());
    raster.Fill(Card(), Paint::Linear({0, 0}, {0xE6, 0xF6, 0xFF, 100}, {W, H}, {0x8C, 0xC8, 0xEE, 80}));
    // Frost gathers at the edges.
    raster.Shadow(Path::RoundedFrame({-24, -24}, {W + 48, H + 48}, R + 24, 38), {0, 0}, 9, {255, 255, 255, 180});
    // A slanted band: each long edge has a constant x + y, here 112 and 150, and 180 and 192 for
    // the thinner band that follows.
    raster.Fill(Path::Polygon({{0, 150}, {0, 112}, {112, 0}, {150, 0}}), Paint::Solid(White, 0.22f));
    raster.Fill(Path::Polygon({{0, 192}, {0, 180}, {180, 0}, {192, 0}}), Paint::Solid(White, 0.3f));
    raster.Fill(Path::Polygon({{W, 296}, {W, 330}, {186, H}, {152, H}}), Paint::Solid(White, 0.2f));
    Crack(raster, {{W, 84}, {262, 100}, {248, 138}, {214, 150}}, 2.2f, 0.8f);
    // Starts at a point of the crack above, so it reads as its branch; move both together.
    Crack(raster, {{248, 138}, {262, 172}}, 1.5f, 0.7f);
    Crack(raster, {{0, 318}, {34, 306}, {58, 334}, {96, 330}}, 2.2f, 0.8f);
    Crack(raster, {{58, 334}, {52, 374}}, 1.5f, 0.7f);
    raster.ClearClip();
    raster.Fill(Path::RoundedFrame({0, 0}, {W, H}, R, 3), Paint::Solid(White, 0.85f));
    return image;
}

Image CardOverlays::IceAbove() const {
    Image image = Blank(W, H);
    Raster raster(image, _scale);
    raster.SetClip(Card());
    raster.Fill(Card(), Paint::Solid(White, 0.12f));
    // Points at 0, W or H lie on the card's edge, so the shards grow inwards from it and the other
    // points form their jagged side.
    const std::vector<Path::Contour> shards{
        {{0, 0}, {124, 0}, {100, 26}, {74, 18}, {48, 50}, {22, 40}, {0, 96}},
        {{W, 0}, {W - 92, 0}, {W - 72, 30}, {W - 40, 22}, {W - 30, 62}, {W, 80}},
        {{W, H}, {W - 142, H}, {W - 118, H - 30}, {W - 82, H - 22}, {W - 58, H - 58}, {W - 26, H - 50}, {W, H - 112}},
        {{0, H}, {84, H}, {64, H - 26}, {38, H - 34}, {18, H - 70}, {0, H - 62}},
        {{0, 160}, {24, 178}, {14, 214}, {28, 242}, {0, 264}},
        {{W, 188}, {W - 20, 210}, {W - 30, 240}, {W - 12, 262}, {W, 284}},
        {{132, 0}, {152, 22}, {174, 10}, {194, 0}},
        {{98, H}, {118, H - 20}, {140, H - 10}, {152, H}},
    };
    for (const Path::Contour& shard : shards) {
        raster.Shadow(Path::Polygon(shard), {0, 3}, 3, {0x2A, 0x6A, 0x9A, 90});
        raster.Fill(Path::Polygon(shard), Paint::Linear({0, 0}, {255, 255, 255, 240}, {W, H}, {0xB0, 0xDC, 0xF5, 225}));
        raster.Fill(Path::Polyline(shard, 2.0f, true), Paint::Solid(White, 0.95f));
    }
    Crack(raster, {{40, 50}, {78, 118}, {70, 168}, {104, 196}, {124, 192}}, 2.6f, 0.85f);
    Crack(raster, {{78, 118}, {120, 126}}, 1.6f, 0.7f);
    Crack(raster, {{W - 40, H - 54}, {210, 300}, {196, 262}, {164, 244}}, 2.6f, 0.85f);
    Crack(raster, {{210, 300}, {176, 316}}, 1.6f, 0.7f);
    // Each vec3 packs a position in x and y and the sparkle's size in z.
    for (glm::vec3 s : {glm::vec3{60, 70, 14}, {W - 50, 40, 12}, {W - 70, H - 40, 16}, {34, H - 44, 10}})
        raster.Fill(ValueMotif::Sparkle({s.x, s.y}, s.z), Paint::Solid(White));
    raster.ClearClip();
    raster.Fill(Path::RoundedFrame({0, 0}, {W, H}, R, 5), Paint::Solid(White, 0.9f));
    return image;
}

Image CardOverlays::Glow() const {
    Image image = Blank(FaceLayout::GlowWidth, FaceLayout::GlowHeight);
    Raster raster(image, _scale);
    const float m = FaceLayout::GlowMargin;
    // Both shapes are the card grown evenly: starting at m - 4 with W + 8 leaves 4 units on each
    // side. The wide blur goes first, the tighter and paler one on top.
    raster.Shadow(Path::RoundedRect({m - 4, m - 4}, {W + 8, H + 8}, R + 4), {0, 0}, 16, {0xFF, 0xC8, 0x2E, 255});
    raster.Shadow(Path::RoundedRect({m - 3, m - 3}, {W + 6, H + 6}, R + 3), {0, 0}, 5, {0xFF, 0xF2, 0x9E, 220});
    return image;
}

Image CardOverlays::CounterBadge(CounterDirection direction) const {
    Image image = Blank(W, H);
    Raster raster(image, _scale);
    const bool up = direction == CounterDirection::Ascending;
    const Color32 colour = up ? Color32{0x00, 0x72, 0xB2, 255} : Color32{0xD5, 0x5E, 0x00, 255};
    raster.Fill(Path::RoundedFrame({0, 0}, {W, H}, R, 8), Paint::Solid(colour));
    // Lies just inside the 8 unit frame; the radius shrinks by the same 8, which keeps the corners
    // parallel.
    raster.Fill(Path::RoundedFrame({8, 8}, {W - 16, H - 16}, R - 8, 2), Paint::Solid(White, 0.85f));
    const float inset = FaceLayout::CornerInset;
    // The two centres add up to (W, H), so a half turn of the card swaps them.
    for (glm::vec2 at : {glm::vec2{W - inset, inset + 2}, glm::vec2{inset, H - inset - 2}}) {
        raster.Shadow(Path::Circle(at, 28), {0, 3}, 4, {0, 0, 0, 110});
        raster.Fill(Path::Circle(at, 28), Paint::Solid(colour));
        raster.Fill(Path::Ring(at, 28, 24.5f), Paint::Solid(White));
        raster.Fill(ValueMotif::Arrow(at, 32, up), Paint::Solid(White));
    }
    return image;
}

}  // namespace content
