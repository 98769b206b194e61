/*
 * Paints the flat style: a coloured tile with a darker lower lip, a faint pattern, a thin frame, a
 * large picture or numeral in the middle and small marks in two corners. Each picture starts from
 * a clear image and a raster that scales face units to pixels, so all numbers here are face units.
 * Tile leaves drawing clipped to the top face and Finish lifts that clip, so patterns belong
 * between the two calls and the main picture after them. The two wild card slots skip both calls
 * and lie directly on a translucent ground.
 */
#include "content/faces/FlatFacePainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/faces/FaceIcons.h"
#include "content/faces/FaceLayout.h"
#include "content/faces/FacePalette.h"
#include "content/faces/ValueMotif.h"
#include "game/cards/CardList.h"

namespace content {

using engine::Color32;
using engine::Image;
using Path = engine::Raster::Path;
using Paint = engine::Raster::Paint;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float W = FaceLayout::Width, H = FaceLayout::Height, R = FaceLayout::CornerRadius;
// The top face ends this far above the card's lower edge, so it is 406 units high rather than 420.
constexpr float Lip = 14;  // the tile's darker lower edge
constexpr Color32 White{255, 255, 255, 255};

const glm::vec2 Middle{W / 2, 200};
const glm::vec2 TopLeft{44, 44};
// Measured from the edges of the top face, not of the card, so that both corner marks have the
// same margin of 44.
const glm::vec2 BottomRight{W - 44, H - Lip - 44};

Path TopFace() { return Path::RoundedRect({0, 0}, {W, H - Lip}, R); }

// Text and marks in white on dark tiles, in the tile's own dark ink on light ones.
Color32 MarkColour(Color32 tile, int typeID) { return FacePalette::IsLight(tile) ? FacePalette::Ink(typeID) : White; }

// Takes 36 percent of each channel away, so a channel of 229 becomes 147; used for the lip and for
// shadows, which thus keep the tile's hue.
Color32 Darker(Color32 tile) { return FacePalette::Shade(tile, -0.36f); }

// Calls the mark once for each corner. The flag is true at the bottom right, where marks that
// should read upside down, as on a playing card, add a half turn.
template <typename DrawMark>
void Corners(DrawMark mark) {
    mark(TopLeft, false);
    mark(BottomRight, true);
}

// A big faint disc behind the picture of a special card.
void Halo(engine::Raster& raster) { raster.Fill(Path::Circle(Middle, 112), Paint::Solid(White, 0.14f)); }

}  // namespace

// The dark shape fills the whole card first, and the shorter top face then covers all but the lip.
// The clip set at the end stays on until Finish, so whatever is drawn in between cannot spill onto
// the lip or past the rounded corners.
void FlatFacePainter::Tile(Raster& raster, Color32 colour) {
    raster.Fill(Path::RoundedRect({0, 0}, {W, H}, R), Paint::Solid(Darker(colour)));
    raster.Fill(TopFace(), Paint::Linear({0, 0}, FacePalette::Shade(colour, 0.06f), {0, H}, colour));
    raster.SetClip(TopFace());
}

// Comes after the pattern so that the frame lies over it, and lifts the clip for the picture and
// marks that follow.
void FlatFacePainter::Finish(Raster& raster) {
    raster.ClearClip();
    raster.Fill(Path::RoundedFrame({12, 12}, {W - 24, H - Lip - 24}, R - 10, 3), Paint::Solid(White, 0.45f));
}

void FlatFacePainter::Numeral(Raster& raster, const std::string& text, Color32 colour, Color32 shadow) {
    // Indexed by the number of digits, with four or more sharing the last entry: 230 for one
    // digit, 190 for two, 140 for three and 128 for four. Entry 0 only fills the place of an empty
    // text.
    constexpr int Heights[] = {230, 230, 190, 140, 128};
    Raster::TextStyle style;
    style.Face = text.size() >= 4 ? engine::Font::Face::SansCondensedBold : engine::Font::Face::SansBold;
    style.MaxWidth = W - 54;
    // The table gives the wish and the width has the last word: a numeral measuring 300 at height
    // 190 would be cut to 190 * 246 / 300, that is 155.
    style.PixelHeight = FittedNumeralHeight(text, style.Face, Heights[std::min<size_t>(text.size(), 4)], style.MaxWidth);
    style.Fill = Paint::Solid(colour);
    style.ShadowColour = shadow;
    style.ShadowOffset = {0, 8};
    raster.Text(text, Middle, style);
}

Image FlatFacePainter::Numbered(int typeID) const {
    Image image = Blank();
    Raster raster(image, _scale);
    // Type 1 gives 2 and type 11 gives 2048.
    const std::string text = std::to_string(1 << typeID);
    if (typeID == Cards::CardList::Card2048ID) {
        // The 2048: a gold tile bursting with rays.
        const Color32 gold{0xFF, 0xC2, 0x1A, 255}, deep{0xB2, 0x70, 0x00, 255};
        // Still needed although the radial fill hides its top face, because it paints the lip and
        // sets the clip for the rays and sparkles.
        Tile(raster, gold);
        raster.Fill(TopFace(), Paint::Radial(Middle, 260, {0xFF, 0xE6, 0x80, 255}, {0xF5, 0xA6, 0x00, 255}));
        raster.Fill(ValueMotif::Pattern(Cards::CardList::Card2048ID, {0, 0, W, H}, 60), Paint::Solid(White, 0.3f));
        // Each entry is x, y and size.
        for (glm::vec3 s : {glm::vec3{58, 330, 36}, {246, 98, 30}, {238, 300, 22}, {70, 104, 18}})
            raster.Fill(ValueMotif::Sparkle({s.x, s.y}, s.z), Paint::Solid(White));
        Finish(raster);
        Raster::TextStyle style;
        style.Face = engine::Font::Face::SansCondensedBold;
        style.PixelHeight = 128;
        style.MaxWidth = W - 60;
        style.Fill = Paint::Solid(White);
        style.OutlineWidth = 6;
        style.OutlineColour = deep;
        style.ShadowColour = {0x7A, 0x48, 0x00, 255};
        style.ShadowOffset = {0, 8};
        raster.Text(text, Middle, style);
        Corners([&](glm::vec2 at, bool turned) {
            Path crown = ValueMotif::Crown(at, 40);
            if (turned) crown.Rotate(Pi, at);
            raster.Shadow(crown, {0, 3}, 0, deep);
            raster.Fill(crown, Paint::Solid(White));
        });
        return image;
    }
    const Color32 colour = FacePalette::Value(typeID);
    const Color32 mark = MarkColour(colour, typeID);
    Tile(raster, colour);
    // The same test as in MarkColour, so pattern, shadow and ink always agree. The 4's vermillion
    // has a luminance of about 0.22, just under the limit of 0.24, and therefore gets white marks
    // and a white pattern.
    const bool light = FacePalette::IsLight(colour);
    raster.Fill(ValueMotif::Pattern(typeID, {0, 0, W, H}, 66),
                light ? Paint::Solid({0, 0, 0, 255}, 0.1f) : Paint::Solid(White, 0.15f));
    Finish(raster);
    // Dark ink stands on a pale hard shadow, white numerals on a dark one.
    Numeral(raster, text, mark, light ? FacePalette::Shade(colour, 0.45f) : Darker(colour));
    // The pip takes the numeral's colour and is turned about its own place, so it stays put in the
    // corner.
    Corners([&](glm::vec2 at, bool turned) {
        Path pip = ValueMotif::Pip(typeID, at, 38);
        if (turned) pip.Rotate(Pi, at);
        raster.Fill(pip, Paint::Solid(mark));
    });
    return image;
}

Image FlatFacePainter::Hammer() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 slate{0x4F, 0x6B, 0x7A, 255};
    Tile(raster, slate);
    Halo(raster);
    Finish(raster);
    // The negative angle leans the head to the left.
    const auto hammer = FaceIcons::MakeHammer(Middle + glm::vec2(4, 6), 210, -0.62f);
    // One joined outline casts the shadow before any part is painted, so no part throws a shadow
    // on another. The grip is left out as it lies along the handle.
    Path whole = hammer.Handle;
    whole.Add(hammer.Head).Add(hammer.Ends);
    raster.Shadow(whole, {6, 9}, 0, Darker(slate));
    // Painted from the bottom up: grip and head cover parts of the handle, and the striking faces
    // cover the ends of the head.
    raster.Fill(hammer.Handle, Paint::Solid(White));
    raster.Fill(hammer.Grip, Paint::Solid({0xFF, 0xB7, 0x4D, 255}));
    raster.Fill(hammer.Head, Paint::Solid(White));
    raster.Fill(hammer.Ends, Paint::Solid({0xCF, 0xD8, 0xDC, 255}));
    Corners([&](glm::vec2 at, bool turned) {
        // The half turn is added to the lean, which makes the lower mark an exact upside-down
        // copy.
        const auto mark = FaceIcons::MakeHammer(at, 50, turned ? Pi - 0.62f : -0.62f);
        Path all = mark.Handle;
        all.Add(mark.Head).Add(mark.Ends);
        raster.Fill(all, Paint::Solid(White));
    });
    return image;
}

Image FlatFacePainter::WildCard() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 purple{0x5E, 0x35, 0xB1, 255};
    Tile(raster, purple);
    // Diagonal rainbow bands.
    constexpr float Band = 62;
    // Each band moves right by the card's height on its way up, a slope of 45 degrees. The first
    // starts at -420 so that its top edge begins at the left corner; the twelfth ends at 325 along
    // the bottom, just past the right edge at 300. The extra unit of width overlaps the next band
    // and hides the seam. After six bands the colours repeat.
    for (int i = 0; i < 12; ++i) {
        const float x = -H + float(i) * Band;
        raster.Fill(Path::Polygon({{x, H}, {x + Band + 1, H}, {x + Band + 1 + H, 0}, {x + H, 0}}),
                    Paint::Solid(FacePalette::Rainbow(i)));
    }
    // A white veil, strongest in the middle and gone 200 units out, calms the bands behind the
    // star.
    raster.Fill(TopFace(), Paint::Radial(Middle, 200, {255, 255, 255, 90}, {255, 255, 255, 0}));
    Finish(raster);
    const Path star = Path::Star(Middle + glm::vec2(0, 6), 104, 44, 5, -0.5f * Pi);
    raster.Shadow(star, {0, 9}, 0, {0x31, 0x1B, 0x92, 200});
    raster.Fill(star, Paint::Solid(White));
    // The smaller star on the same centre leaves a white rim around the purple.
    raster.Fill(Path::Star(Middle + glm::vec2(0, 6), 60, 25, 5, -0.5f * Pi), Paint::Solid(purple));
    for (glm::vec3 s : {glm::vec3{60, 330, 30}, {244, 100, 26}, {238, 318, 18}})
        raster.Fill(ValueMotif::Sparkle({s.x, s.y}, s.z), Paint::Solid(White));
    Corners([&](glm::vec2 at, bool turned) {
        // Points one tip up, or down in the turned corner.
        const float turn = turned ? 0.5f * Pi : -0.5f * Pi;
        raster.Shadow(Path::Star(at, 21, 9, 5, turn), {0, 3}, 0, {0x31, 0x1B, 0x92, 200});
        raster.Fill(Path::Star(at, 21, 9, 5, turn), Paint::Solid(White));
    });
    return image;
}

Image FlatFacePainter::Bomb() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 red{0xE5, 0x39, 0x35, 255}, ink{0x21, 0x21, 0x21, 255};
    Tile(raster, red);
    // The pattern belonging to type 2, the 4, borrowed for the bomb.
    Path stripes = ValueMotif::Pattern(2, {0, 0, W, H}, 48);
    raster.Fill(stripes, Paint::Solid({0, 0, 0, 255}, 0.1f));
    Finish(raster);
    const glm::vec2 centre{FaceLayout::BombCounterX, FaceLayout::BombCounterY};
    // Centred on the counter disc rather than on Middle, so the number the game writes falls
    // inside the body.
    const auto bomb = FaceIcons::MakeBomb(centre, 104);
    Path whole = bomb.Body;
    whole.Add(bomb.Cap);
    raster.Shadow(whole, {0, 9}, 0, Darker(red));
    // Fuse, cap, body, in this order: the cap hides where the fuse starts, and the body hides the
    // inner part of the cap.
    raster.Fill(bomb.Fuse, Paint::Solid({0xFF, 0xE0, 0xB2, 255}));
    raster.Fill(bomb.Cap, Paint::Solid({0x61, 0x61, 0x61, 255}));
    raster.Fill(bomb.Body, Paint::Solid(ink));
    // A highlight at the upper left, from 198 to 252 degrees clockwise from the right. Its radii,
    // 76 to 88, lie between the counter disc at 54 and the rim at 104.
    raster.Fill(FaceIcons::RingSegment(centre, 88, 76, 1.1f * Pi, 1.4f * Pi), Paint::Solid(White, 0.3f));
    raster.Fill(Path::Star(bomb.Spark, 28, 10, 8), Paint::Solid({0xFF, 0xEB, 0x3B, 255}));
    raster.Fill(Path::Circle(bomb.Spark, 7), Paint::Solid(White));
    // Drawn over the dark body to give the moves-left number its light ground.
    raster.Fill(Path::Circle(centre, FaceLayout::BombCounterRadius), Paint::Solid(White));
    // Both bombs stay upright, so the flag is ignored. The shift to the lower left makes up for
    // the fuse, which sticks out at the upper right.
    Corners([&](glm::vec2 at, bool) {
        const auto mark = FaceIcons::MakeBomb(at + glm::vec2(-3, 4), 16);
        Path all = mark.Body;
        all.Add(mark.Cap).Add(mark.Fuse);
        raster.Fill(all, Paint::Solid(White));
    });
    return image;
}

Image FlatFacePainter::Counter(CounterDirection direction) const {
    Image image = Blank();
    Raster raster(image, _scale);
    const bool up = direction == CounterDirection::Ascending;
    const Color32 colour = up ? Color32{0x00, 0x89, 0x7B, 255} : Color32{0xD8, 0x43, 0x15, 255};
    Tile(raster, colour);
    // Five faint arrows, centred at 40, 120, 200, 280 and 360, with the clip keeping them on the
    // top face.
    for (float y = 40; y < H; y += 80) raster.Fill(ValueMotif::Arrow({W / 2, y}, 70, up), Paint::Solid(White, 0.1f));
    Finish(raster);
    const Path arrow = ValueMotif::Arrow(Middle, 190, up);
    raster.Shadow(arrow, {0, 8}, 0, Darker(colour));
    raster.Fill(arrow, Paint::Solid(White));
    // Not turned at the bottom right, since an arrow upside down would show the opposite
    // direction.
    Corners([&](glm::vec2 at, bool) { raster.Fill(ValueMotif::Arrow(at, 34, up), Paint::Solid(White)); });
    return image;
}

Image FlatFacePainter::EmptyWildCardSlot() const {
    Image image = Blank();
    Raster raster(image, _scale);
    // Alpha 70 of 255 lets whatever lies below the slot show through.
    raster.Fill(Path::RoundedRect({0, 0}, {W, H}, R), Paint::Solid({0x10, 0x14, 0x2A, 70}));
    raster.Fill(FaceIcons::DashedRoundedRect({8, 8}, {W - 16, H - 16}, R - 6, 8, 34, 18), Paint::Solid(White, 0.75f));
    raster.Fill(Path::Circle({W / 2, H / 2}, 92), Paint::Solid(White, 0.16f));
    // The star sits 4 lower than the disc because its upper tip reaches 66 from its centre but its
    // lower tips only about 53; the shift evens out the space above and below.
    raster.Fill(Path::Star({W / 2, H / 2 + 4}, 66, 28, 5, -0.5f * Pi), Paint::Solid(White, 0.55f));
    return image;
}

Image FlatFacePainter::StockedWildCardSlot() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 accent{0xFF, 0xC1, 0x07, 255}, orange{0xFF, 0x7A, 0x1A, 255};
    // More opaque than the empty slot, with a solid frame in place of the dashes.
    raster.Fill(Path::RoundedRect({0, 0}, {W, H}, R), Paint::Solid({0x10, 0x14, 0x2A, 150}));
    raster.Fill(Path::RoundedFrame({8, 8}, {W - 16, H - 16}, R - 6, 8), Paint::Solid(accent));
    raster.Fill(Path::Circle({W / 2, H / 2}, 92), Paint::Solid(White, 0.22f));
    const Path star = Path::Star({W / 2, H / 2 + 4}, 72, 31, 5, -0.5f * Pi);
    // The gradient starts exactly at the upper tip, 4 - 72 = -68 from the middle, and runs almost
    // to the lower tips.
    raster.Fill(star, Paint::Linear({W / 2, H / 2 - 68}, accent, {W / 2, H / 2 + 60}, orange));
    return image;
}

Image FlatFacePainter::Back() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 navy{0x26, 0x3A, 0x78, 255}, accent{0xFF, 0xC1, 0x07, 255};
    Tile(raster, navy);
    Path diamonds;
    for (float y = 0; y < H; y += 36)
        for (float x = (int(y) / 36 % 2) * 18.0f; x < W + 18; x += 36)
            diamonds.Add(Path::Polygon({{x, y - 11}, {x + 11, y}, {x, y + 11}, {x - 11, y}}));
    raster.Fill(diamonds, Paint::Solid(White, 0.1f));
    Finish(raster);
    raster.Fill(Path::RoundedFrame({24, 24}, {W - 48, H - Lip - 48}, R - 14, 2), Paint::Solid(White, 0.3f));
    // The true centre of the top face, at height 203, so the emblem sits evenly within the frames;
    // Middle is 3 units higher.
    const glm::vec2 c{W / 2, (H - Lip) / 2};
    raster.Fill(Path::Circle(c, 76), Paint::Solid(navy));
    raster.Fill(Path::Ring(c, 76, 64), Paint::Solid(White));
    raster.Shadow(ValueMotif::Sparkle(c, 96), {0, 5}, 0, Darker(navy));
    raster.Fill(ValueMotif::Sparkle(c, 96), Paint::Solid(accent));
    return image;
}

}  // namespace content
