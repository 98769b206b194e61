/*
 * Paints the felt, the slots and the counter discs of the level screen in code, out of rounded
 * boxes, circles, lines and soft shadows. The public functions hand a painter to Picture, directly
 * or through Place, which adds the well and the frames; Felt builds its texture itself. A painter
 * works through a Pen, which turns world units into pixels, and runs later, when the texture needs
 * its image, so it captures what it needs by value. The results are kept in function statics, so
 * repeated calls share one texture.
 */
#include "content/scenes/InGameScenePictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/render/Raster.h"

namespace content {

namespace {

using engine::Color32;
using engine::Raster;
using Path = engine::Raster::Path;
using Paint = engine::Raster::Paint;

// A slot of 3.4 by 4.6 units is 4.0 by 5.2 with its margin, which gives a picture of 192 by 250
// pixels.
constexpr float PixelsPerUnit = 48.0f;
// The felt is drawn at a third of the slots' resolution: a table of 20 by 12 units takes 320 by
// 192 pixels.
constexpr float FeltPixelsPerUnit = 16.0f;
// The empty ring round a picture, so its soft edges are not cut off.
constexpr float Margin = 0.3f;
constexpr float Corner = 0.4f;

constexpr Color32 Cream{250, 240, 220, 255};
constexpr Color32 Gold{245, 186, 56, 255};
constexpr Color32 Well{8, 18, 12, 255};

// Replaces the alpha and leaves the colour as it is; 0.35 becomes 89. The value has to stay within
// 0 to 1, because the cast to eight bits cannot hold a larger one.
Color32 Alpha(Color32 c, float alpha) { return {c.R, c.G, c.B, static_cast<uint8_t>(std::lround(255.0f * alpha))}; }

// Draws in world units on a picture of U pixels per unit. The shapes are made at their pixel
// size, so their curves are flattened finely enough for the picture.
struct Pen {
    // Held by reference, so a pen must not outlive its raster; the painters here get one that
    // lasts just for their call.
    Raster& R;
    float U;

    Path RoundedRect(glm::vec2 min, glm::vec2 size, float radius) const { return Path::RoundedRect(min * U, size * U, radius * U); }
    Path RoundedFrame(glm::vec2 min, glm::vec2 size, float radius, float width) const {
        return Path::RoundedFrame(min * U, size * U, radius * U, width * U);
    }
    Path Circle(glm::vec2 centre, float radius) const { return Path::Circle(centre * U, radius * U); }
    Path Ring(glm::vec2 centre, float outer, float inner) const { return Path::Ring(centre * U, outer * U, inner * U); }
    Path Line(glm::vec2 from, glm::vec2 to, float width) const { return Path::Line(from * U, to * U, width * U); }
    Path Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c) const { return Path::Polygon({a * U, b * U, c * U}); }
    // The start angle is a quarter turn back, which points the first tip up, since y grows
    // downward in the picture.
    Path Star(glm::vec2 centre, float outer, float inner) const {
        return Path::Star(centre * U, outer * U, inner * U, 5, -1.5707964f);
    }
    Paint Linear(glm::vec2 from, Color32 a, glm::vec2 to, Color32 b) const { return Paint::Linear(from * U, a, to * U, b); }
    Paint Radial(glm::vec2 centre, float radius, Color32 inner, Color32 outer) const {
        return Paint::Radial(centre * U, radius * U, inner, outer);
    }
    void Fill(const Path& path, const Paint& paint) const { R.Fill(path, paint); }
    void Fill(const Path& path, Color32 colour) const { R.Fill(path, Paint::Solid(colour)); }
    // Offset and softness are lengths in world units and are scaled here, while the path was
    // already scaled when the pen made it.
    void Shadow(const Path& path, glm::vec2 offset, float softness, Color32 colour) const {
        R.Shadow(path, offset * U, softness * U, colour);
    }
};

// A picture of `size` world units plus the margin, drawn in world units from its top-left
// corner by `draw`, once, when first shown.
engine::Sprite Picture(const std::string& name, glm::vec2 size, std::function<void(const Pen&, glm::vec2 min)> draw) {
    // The margin goes on both sides, hence twice. It is also the room a painter has for drawing
    // outside its nominal size, as the glow and the key highlight do.
    const glm::vec2 whole = size + glm::vec2(2.0f * Margin);
    // Rounded up, so a last partial pixel still gets a column: 5.2 units make 249.6 pixels, and
    // the height becomes 250.
    const int width = static_cast<int>(std::ceil(whole.x * PixelsPerUnit));
    const int height = static_cast<int>(std::ceil(whole.y * PixelsPerUnit));
    engine::Sprite sprite;
    sprite.Source = std::make_shared<engine::Texture>(
        width, height,
        [width, height, draw = std::move(draw)] {
            engine::Image image(width, height);
            Raster raster(image);
            // The painter's corner is (0.3, 0.3), not the origin, so it has to add `min` to
            // whatever it places.
            draw(Pen{raster, PixelsPerUnit}, glm::vec2(Margin));
            return image;
        },
        name);
    // Must be the scale the pen drew at, or the sprite would show at the wrong size in the world.
    sprite.PixelsPerUnit = PixelsPerUnit;
    return sprite;
}

glm::vec2 SlotSize() { return {InGameScenePictures::SlotWidth, InGameScenePictures::SlotHeight}; }

using Emblem = std::function<void(const Pen&, glm::vec2 centre)>;

// A place beside the table: a faint well inside a pale frame, and an emblem drawn in its middle.
engine::Sprite Place(const std::string& name, Color32 frame, float wellOpacity, Emblem emblem) {
    // The emblem moves into the painter, which lives on inside the texture after this call has
    // returned.
    return Picture(name, SlotSize(), [frame, wellOpacity, emblem = std::move(emblem)](const Pen& p, glm::vec2 min) {
        const glm::vec2 size = SlotSize();
        p.Fill(p.RoundedRect(min, size, Corner), Alpha(Well, wellOpacity));
        p.Fill(p.RoundedFrame(min, size, Corner, 0.09f), frame);
        // A second, fainter line lies 0.22 inside the frame. The size shrinks by twice that, so
        // the line stays centred: 3.4 wide becomes 2.96.
        p.Fill(p.RoundedFrame(min + glm::vec2(0.22f), size - glm::vec2(0.44f), Corner * 0.6f, 0.03f), Alpha(frame, 0.35f));
        // HandSlot passes no emblem, and calling an empty std::function would throw.
        if (emblem) emblem(p, min + size * 0.5f);
    });
}

// A small stack of card backs, the deck's sign.
void DeckEmblem(const Pen& p, glm::vec2 centre) {
    // Drawn from the back card to the front one, so the front card lies on top. The back card is
    // shifted 0.24 right and up at opacity 0.25; the front one is centred at 0.49.
    for (int i = 2; i >= 0; --i) {
        const glm::vec2 offset(0.12f * static_cast<float>(i), -0.12f * static_cast<float>(i));
        const glm::vec2 size(1.2f, 1.6f);
        p.Fill(p.RoundedRect(centre - size * 0.5f + offset, size, 0.15f), Alpha(Cream, 0.25f + 0.12f * static_cast<float>(2 - i)));
    }
}

void ArrowEmblem(const Pen& p, glm::vec2 centre) {
    const Color32 ink = Alpha(Cream, 0.45f);
    // The shaft ends at 0.5, inside the head that begins at 0.3, so no gap shows between them.
    p.Fill(p.Line(centre + glm::vec2(-0.6f, 0.0f), centre + glm::vec2(0.5f, 0.0f), 0.16f), ink);
    p.Fill(p.Triangle(centre + glm::vec2(0.75f, 0.0f), centre + glm::vec2(0.3f, -0.4f), centre + glm::vec2(0.3f, 0.4f)), ink);
}

void StarEmblem(const Pen& p, glm::vec2 centre) { p.Fill(p.Star(centre, 0.8f, 0.36f), Alpha(Gold, 0.55f)); }

// A cross of two bars, the discard slot's sign.
void CrossEmblem(const Pen& p, glm::vec2 centre, Color32 ink) {
    const float arm = 0.55f;
    p.Fill(p.Line(centre + glm::vec2(-arm, -arm), centre + glm::vec2(arm, arm), 0.22f), ink);
    p.Fill(p.Line(centre + glm::vec2(-arm, arm), centre + glm::vec2(arm, -arm), 0.22f), ink);
}

}  // namespace

engine::TexturePtr InGameScenePictures::Felt(glm::vec2 size) {
    // One felt for each shape of table, drawn the first time it is shown.
    static std::map<std::pair<int, int>, engine::TexturePtr> felts;
    // The pixel size is cut to whole numbers and serves as the key, so tables that differ by less
    // than a pixel can share a felt: widths 20.0 and 20.03 both give 320.
    const int width = static_cast<int>(size.x * FeltPixelsPerUnit);
    const int height = static_cast<int>(size.y * FeltPixelsPerUnit);
    // The lookup adds an empty entry for a new size, and the reference lets the code below fill
    // that same entry. References into a std::map stay valid when others are added.
    engine::TexturePtr& texture = felts[{width, height}];
    if (texture) return texture;
    texture = std::make_shared<engine::Texture>(
        width, height,
        [size] {
            // The same cut as for the texture above, so the image has exactly the size the texture
            // was declared with.
            engine::Image image(static_cast<int>(size.x * FeltPixelsPerUnit), static_cast<int>(size.y * FeltPixelsPerUnit));
            Raster raster(image);
            const Pen p{raster, FeltPixelsPerUnit};
            // The wooden rim, then the felt inside it, lit from above the middle.
            p.Fill(p.RoundedRect({0.4f, 0.4f}, size - glm::vec2(0.8f), 2.4f),
                   p.Linear({0, 0}, {112, 66, 40, 255}, {0, size.y}, {72, 40, 24, 255}));
            // The rim starts 0.4 in and the felt 1.0 in, which leaves a band of wood 0.6 wide.
            const Path felt = p.RoundedRect({1.0f, 1.0f}, size - glm::vec2(2.0f), 1.9f);
            p.Fill(felt, p.Radial(size * glm::vec2(0.5f, 0.42f), size.y * 0.62f, {52, 112, 78, 255}, {20, 52, 38, 255}));
            // The clip keeps the rim's shadow on the felt; without it the blur would darken the
            // wood as well. It has to be lifted before anything is drawn outside the felt.
            raster.SetClip(felt);
            p.Shadow(p.RoundedFrame({0.2f, 0.2f}, size - glm::vec2(0.4f), 2.2f, 1.2f), {0.0f, 0.15f}, 0.7f, {4, 14, 8, 170});
            raster.ClearClip();
            p.Fill(p.RoundedFrame({1.25f, 1.25f}, size - glm::vec2(2.5f), 1.7f, 0.06f), Alpha(Gold, 0.45f));
            // A fine, even nap, so the felt does not look like plastic.
            uint32_t seed = 2048;
            for (int y = 0; y < image.Height(); ++y)
                for (int x = 0; x < image.Width(); ++x) {
                    // The seed starts from a fixed number, so the grain is the same on each run.
                    // The unsigned product wraps on overflow, which is well defined and part of
                    // the generator.
                    seed = seed * 1664525u + 1013904223u;
                    // The top byte modulo 9 gives 0 to 8, so the grain runs from -4 to 4. The high
                    // bits are taken because the low ones of such a generator repeat quickly.
                    const int grain = static_cast<int>((seed >> 24) % 9) - 4;
                    engine::Color32& c = image.At(x, y);
                    // The empty corners outside the rim stay untouched.
                    if (c.A == 0) continue;
                    // One grain goes to the three channels alike, which changes the brightness and
                    // hardly the hue. The sum is an int, so 2 - 4 is clamped to 0 instead of
                    // wrapping to 254.
                    c.R = static_cast<uint8_t>(glm::clamp(c.R + grain, 0, 255));
                    c.G = static_cast<uint8_t>(glm::clamp(c.G + grain, 0, 255));
                    c.B = static_cast<uint8_t>(glm::clamp(c.B + grain, 0, 255));
                }
            return image;
        },
        "TableFelt");
    return texture;
}

engine::Sprite InGameScenePictures::SlotShadow() {
    static const engine::Sprite sprite = Picture("SlotShadow", SlotSize(), [](const Pen& p, glm::vec2 min) {
        // The casting shape is 0.1 smaller than the slot on each side, so mainly its blurred edge
        // reaches past the slot.
        p.Shadow(p.RoundedRect(min + glm::vec2(0.1f), SlotSize() - glm::vec2(0.2f), Corner), {0, 0}, 0.22f, {2, 10, 5, 160});
    });
    return sprite;
}

engine::Sprite InGameScenePictures::HandSlot() {
    static const engine::Sprite sprite = Place("HandSlot", Alpha(Cream, 0.8f), 0.35f, nullptr);
    return sprite;
}

engine::Sprite InGameScenePictures::SlotGlow() {
    static const engine::Sprite sprite = Picture("SlotGlow", SlotSize(), [](const Pen& p, glm::vec2 min) {
        // The ring begins 0.05 outside the slot, and its corner radius grows by the same amount to
        // stay parallel to the slot's edge.
        const Path ring = p.RoundedFrame(min - glm::vec2(0.05f), SlotSize() + glm::vec2(0.1f), Corner + 0.05f, 0.16f);
        p.Shadow(ring, {0, 0}, 0.18f, Alpha(Gold, 0.9f));
        p.Fill(ring, Alpha({255, 214, 120, 255}, 0.95f));
    });
    return sprite;
}

engine::Sprite InGameScenePictures::KeyHighlight() {
    static const engine::Sprite sprite = Picture("KeyHighlight", SlotSize(), [](const Pen& p, glm::vec2 min) {
        // Reaches 0.2 beyond the slot, which fits in the margin of 0.3; a wider frame would need a
        // larger margin.
        const Path frame = p.RoundedFrame(min - glm::vec2(0.2f), SlotSize() + glm::vec2(0.4f), Corner + 0.2f, 0.22f);
        p.Shadow(frame, {0, 0}, 0.12f, {20, 8, 18, 200});
        p.Fill(frame, {120, 230, 220, 255});
    });
    return sprite;
}

engine::Sprite InGameScenePictures::DiscardSlot(bool hovered) {
    // Both looks are set up on the first call, whichever was asked for, and hovering then just
    // picks between them.
    static const engine::Sprite normal = Place("DiscardSlot", Alpha(Cream, 0.8f), 0.35f,
                                               [](const Pen& p, glm::vec2 c) { CrossEmblem(p, c, Alpha(Cream, 0.5f)); });
    static const engine::Sprite hover = Place("DiscardSlotHover", {255, 140, 120, 255}, 0.55f,
                                              [](const Pen& p, glm::vec2 c) { CrossEmblem(p, c, {255, 140, 120, 230}); });
    return hovered ? hover : normal;
}

engine::Sprite InGameScenePictures::CounterDisc(bool rewarded) {
    // Returns a painter for one of the two discs; the flag is copied into it, as it runs after
    // this function has returned.
    const auto disc = [](bool offer) {
        return [offer](const Pen& p, glm::vec2 min) {
            const float radius = CounterSize * 0.5f;
            const glm::vec2 centre = min + glm::vec2(radius);
            const Color32 plum{74, 40, 70, 255};
            p.Shadow(p.Circle(centre, radius), {0.0f, 0.06f}, 0.08f, {4, 10, 6, 140});
            p.Fill(p.Circle(centre, radius), offer ? Gold : plum);
            p.Fill(p.Ring(centre, radius, radius - 0.07f), Alpha(Cream, 0.9f));
            if (!offer) return;
            // A play sign: watch an advertisement for one more.
            const float s = radius * 0.45f;
            // With the back edge at -0.6 s and the tip at 1.0 s the corners average close to the
            // centre, so the sign looks centred in the disc.
            p.Fill(p.Triangle(centre + glm::vec2(-0.6f * s, -s), centre + glm::vec2(-0.6f * s, s), centre + glm::vec2(s, 0.0f)), plum);
        };
    };
    static const engine::Sprite normal = Picture("DiscardCounter", glm::vec2(CounterSize), disc(false));
    static const engine::Sprite offer = Picture("DiscardCounterOffer", glm::vec2(CounterSize), disc(true));
    return rewarded ? offer : normal;
}

engine::Sprite InGameScenePictures::DeckPlace() {
    static const engine::Sprite sprite = Place("DeckPlace", Alpha(Cream, 0.55f), 0.3f, DeckEmblem);
    return sprite;
}

engine::Sprite InGameScenePictures::DeckOpenCardPlace() {
    static const engine::Sprite sprite = Place("DeckOpenCardPlace", Alpha(Cream, 0.4f), 0.2f, ArrowEmblem);
    return sprite;
}

engine::Sprite InGameScenePictures::WildCardPlace() {
    static const engine::Sprite sprite = Place("WildCardPlace", Alpha(Gold, 0.7f), 0.3f, StarEmblem);
    return sprite;
}

}  // namespace content
