/*
 * Paints the card faces in layers on a blank image, through a raster scaled by _scale, so
 * coordinates here are in FaceLayout's units whatever the output size. The numbered, hammer and
 * counter faces run the full sequence: Card lays paper and panel, PanelPattern adds the motif and
 * rims, Medallion puts an oval at Middle for the main drawing, and corner discs finish the face.
 * The wild card and the bomb replace some of these steps, while the slots and the back build their
 * own ground. Order matters, since a later fill covers an earlier one, and a clip must be cleared
 * before the rims are drawn.
 */
#include "content/faces/ParlourFacePainter.h"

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

constexpr Color32 Paper{0xFB, 0xF5, 0xE6, 255};
constexpr Color32 PaperEdge{0xE9, 0xD9, 0xB8, 255};
constexpr Color32 Walnut{0x5C, 0x3D, 0x24, 255};
constexpr Color32 Brass{0xB8, 0x92, 0x4A, 255};
constexpr Color32 Cream{0xFF, 0xF8, 0xEA, 255};
constexpr Color32 Shadow{0x2A, 0x1A, 0x0C, 110};

const glm::vec2 PanelMin{18, 18}, PanelSize{W - 36, H - 36};
// The height is a fixed 212, not derived from H, so a change to FaceLayout::Height does not move
// the medallion and what is centred on it.
const glm::vec2 Middle{W / 2, 212};
const glm::vec2 MedallionRadii{98, 112};
// The two places add up to (W, H), so a half turn of the card swaps them. Keep that when moving
// one.
const glm::vec2 TopLeftPip{FaceLayout::CornerInset - 2, FaceLayout::CornerInset};
const glm::vec2 BottomRightPip{W - FaceLayout::CornerInset + 2, H - FaceLayout::CornerInset};
constexpr float DiscRadius = 28;

Path PanelShape() { return Path::RoundedRect(PanelMin, PanelSize, 14); }

// Pattern tone on tone: darker on a light panel, lighter on a dark one.
Paint ToneOnTone(Color32 panel) {
    const bool light = FacePalette::IsLight(panel);
    return Paint::Solid(FacePalette::Shade(panel, light ? -0.45f : 0.45f), light ? 0.3f : 0.28f);
}

// A dark rim and a light one make the panel sit below the paper.
void PanelEdge(engine::Raster& raster) {
    // The dark frame lies inside the panel's outline. The light one starts 1.5 further out with a
    // radius of 14 + 1.5, so its corners stay concentric and it ends where the panel begins.
    raster.Fill(Path::RoundedFrame(PanelMin, PanelSize, 14, 3), Paint::Solid({0, 0, 0, 255}, 0.22f));
    raster.Fill(Path::RoundedFrame(PanelMin - glm::vec2(1.5f), PanelSize + glm::vec2(3), 15.5f, 1.5f),
                Paint::Solid({255, 255, 255, 255}, 0.5f));
}

// Takes the width off both radii and cuts that ellipse out: radii of 98 by 112 and a width of 7
// leave a hole of 91 by 105. The width must stay below the smaller radius.
Path EllipseBand(glm::vec2 c, glm::vec2 outer, float width) {
    Path band = Path::Ellipse(c, outer);
    band.Cut(Path::Ellipse(c, outer - glm::vec2(width)));
    return band;
}

int NumeralHeight(size_t digits) {
    // Indexed by the number of digits, with five or more sharing the last entry: "64" starts at
    // 150, "512" at 130 and "2048" at 102.
    constexpr int Heights[] = {150, 150, 130, 102, 80};
    return Heights[std::min<size_t>(digits, 4)];
}

// Cream discs in the top-left and bottom-right corners, each with a mark (turned in the far one).
template <typename DrawMark>
void CornerDiscs(engine::Raster& raster, Color32 ring, DrawMark mark) {
    // The mark is drawn last, on top of its disc. The exact comparison of floats holds because the
    // loop copies the very constant it compares with.
    for (glm::vec2 at : {TopLeftPip, BottomRightPip}) {
        raster.Shadow(Path::Circle(at, DiscRadius), {0, 2}, 3, Shadow);
        raster.Fill(Path::Circle(at, DiscRadius), Paint::Solid(Cream));
        raster.Fill(Path::Ring(at, DiscRadius, DiscRadius - 2.5f), Paint::Solid(ring));
        mark(at, at == BottomRightPip);
    }
}

void Sparkles(engine::Raster& raster, Color32 colour, std::initializer_list<glm::vec3> spots) {
    // Each spot is x, y and the size from tip to tip, so {60, 120, 30} reaches 15 units from (60,
    // 120).
    for (glm::vec3 s : spots) raster.Fill(ValueMotif::Sparkle({s.x, s.y}, s.z), Paint::Solid(colour));
}

}  // namespace

void ParlourFacePainter::Card(Raster& raster, Color32 panel, Color32 edge) {
    // Paper only shows around the panel, so only the margin (reaching under the panel's edge) is laid.
    Path paper = Path::RoundedRect({0, 0}, {W, H}, R);
    // The hole is 4 units smaller than the panel on each side, so paper and panel overlap and no
    // gap can show between them. Its radius of 10 is the panel's 14 less those 4.
    paper.Cut(Path::RoundedRect(PanelMin + glm::vec2(4), PanelSize - glm::vec2(8), 10));
    raster.Fill(paper, Paint::Radial({W / 2, 170}, 330, Paper, PaperEdge));
    raster.Fill(Path::RoundedFrame({0, 0}, {W, H}, R, 5), Paint::Solid(edge));
    raster.Fill(Path::RoundedFrame({9, 9}, {W - 18, H - 18}, R - 8, 1.5f), Paint::Solid(Brass, 0.8f));
    // Comes last in this method because it has to cover the strip of paper that reaches under it.
    raster.Fill(PanelShape(), Paint::Linear({0, PanelMin.y}, FacePalette::Shade(panel, 0.12f),
                                            {0, PanelMin.y + PanelSize.y}, FacePalette::Shade(panel, -0.14f)));
}

void ParlourFacePainter::PanelPattern(Raster& raster, const Path& pattern, const Paint& paint) {
    // Patterns run past the panel on purpose and rely on this clip. It has to be cleared before
    // PanelEdge, whose light rim lies outside the panel's outline and would be cut away.
    raster.SetClip(PanelShape());
    raster.Fill(pattern, paint);
    raster.ClearClip();
    PanelEdge(raster);
    raster.Fill(Path::RoundedFrame(PanelMin + glm::vec2(9), PanelSize - glm::vec2(18), 8, 2), Paint::Solid(Cream, 0.7f));
}

void ParlourFacePainter::Medallion(Raster& raster, Color32 ring) {
    const Path face = Path::Ellipse(Middle, MedallionRadii);
    raster.Shadow(face, {0, 5}, 7, Shadow);
    // The bright centre sits up and to the left of Middle, so the oval looks lit from there.
    raster.Fill(face, Paint::Radial(Middle - glm::vec2(10, 24), 140, Cream, {0xEF, 0xE2, 0xC6, 255}));
    raster.Fill(EllipseBand(Middle, MedallionRadii, 7), Paint::Solid(ring));
    // The ring covers the radii from 98 down to 91 and this line starts at 87, which leaves 4
    // units of cream between them.
    raster.Fill(EllipseBand(Middle, MedallionRadii - glm::vec2(11), 1.5f), Paint::Solid(Brass));
}

void ParlourFacePainter::CornerPips(Raster& raster, int typeID, Color32 ring, Color32 pip) {
    const Color32 ink = FacePalette::Ink(typeID);
    // Draws the pip twice, first in ink at 38 and then in its colour at 32, so the ink remains as
    // a rim. For type 4 the squares are 28.88 and 24.32 wide, leaving 2.28 on each side. Both must
    // turn about the same point, or the rim would become uneven.
    CornerDiscs(raster, ring, [&](glm::vec2 at, bool turned) {
        Path outline = ValueMotif::Pip(typeID, at, 38);
        Path fill = ValueMotif::Pip(typeID, at, 32);
        if (turned) {
            outline.Rotate(Pi, at);
            fill.Rotate(Pi, at);
        }
        raster.Fill(outline, Paint::Solid(ink));
        raster.Fill(fill, Paint::Solid(pip));
    });
}

void ParlourFacePainter::Numeral(Raster& raster, const std::string& text, const Paint& ink, Color32 glint) {
    Raster::TextStyle style;
    style.Face = engine::Font::Face::SerifBold;
    // The medallion is 196 wide, so the text may take 166, which keeps 15 units free on either
    // side.
    style.MaxWidth = 2 * MedallionRadii.x - 30;
    // The height for the digit count goes in together with the width limit, so both have a say in
    // the final size.
    style.PixelHeight = FittedNumeralHeight(text, style.Face, NumeralHeight(text.size()), style.MaxWidth);
    style.Fill = ink;
    // A light edge under the letters, as if pressed into the paper.
    style.ShadowColour = glint;
    style.ShadowOffset = {0, 2};
    raster.Text(text, Middle, style);
}

Image ParlourFacePainter::Numbered(int typeID) const {
    Image image = Blank();
    Raster raster(image, _scale);
    // The value is two to the power of the type, so type 1 reads "2" and type 6 reads "64". The
    // type has to lie between 0 and 30 for the shift to give a positive int.
    const std::string text = std::to_string(1 << typeID);
    if (typeID == Cards::CardList::Card2048ID) {
        // The 2048: gold leaf, rays and sparkles.
        const Color32 gold{0xF2, 0xC9, 0x4C, 255}, deepGold{0x8C, 0x62, 0x12, 255};
        Card(raster, gold, deepGold);
        // Covers the plain gradient Card has just laid with a glow from the middle. It must come
        // before PanelPattern, or it would hide the rays and the rims.
        raster.Fill(PanelShape(), Paint::Radial(Middle, 230, {0xFF, 0xEE, 0xA8, 255}, {0xC8, 0x8E, 0x1E, 255}));
        PanelPattern(raster, ValueMotif::Pattern(Cards::CardList::Card2048ID, {PanelMin, PanelMin + PanelSize}, 40), Paint::Solid(Cream, 0.3f));
        Medallion(raster, deepGold);
        // A bright halo outside the medallion: it spans the radii from 103 down to 100, so 2 units
        // of panel show before the ring at 98.
        raster.Fill(EllipseBand(Middle, MedallionRadii + glm::vec2(5), 3), Paint::Solid({0xFF, 0xE9, 0x9A, 255}));
        Sparkles(raster, Cream, {{60, 120, 30}, {242, 104, 22}, {232, 318, 32}, {70, 300, 20}, {150, 68, 18},
                                 {150, 356, 18}});
        Numeral(raster, text,
                Paint::Linear(Middle - glm::vec2(0, 30), {0x8A, 0x5A, 0x0A, 255}, Middle + glm::vec2(0, 30),
                              {0x4A, 0x2C, 0x02, 255}),
                {255, 240, 180, 255});
        CornerPips(raster, Cards::CardList::Card2048ID, deepGold, gold);
        return image;
    }
    const Color32 colour = FacePalette::Value(typeID);
    // One darker shade of the value's colour serves the medallion and the corner discs, so a new
    // value colour needs no ring colour of its own.
    const Color32 ring = FacePalette::Shade(colour, -0.3f);
    Card(raster, colour, Walnut);
    // The area is given as two corners, minimum and maximum, not as a corner and a size.
    PanelPattern(raster, ValueMotif::Pattern(typeID, {PanelMin, PanelMin + PanelSize}, 40), ToneOnTone(colour));
    Medallion(raster, ring);
    Numeral(raster, text, Paint::Solid(FacePalette::Ink(typeID)), {255, 255, 255, 200});
    CornerPips(raster, typeID, ring, colour);
    return image;
}

Image ParlourFacePainter::Hammer() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 steel{0x5E, 0x71, 0x83, 255}, ring{0x33, 0x41, 0x4D, 255};
    Card(raster, steel, Walnut);
    Path rivets;
    // Two rows of rivets, 22 units in from the panel's top and bottom edges. They start at x = 40
    // and go on to 76.6, 113.2 and so forth until the panel's right edge.
    for (float y : {PanelMin.y + 22, PanelMin.y + PanelSize.y - 22})
        for (float x = PanelMin.x + 22; x < PanelMin.x + PanelSize.x; x += 36.6f) rivets.Add(Path::Circle({x, y}, 4.5f));
    PanelPattern(raster, rivets, ToneOnTone(steel));
    Medallion(raster, ring);

    const auto hammer = FaceIcons::MakeHammer(Middle + glm::vec2(4, 4), 196, -0.62f);
    // The parts are joined for one shadow; a shadow for each part would fall on the parts drawn
    // before it.
    Path whole = hammer.Handle;
    whole.Add(hammer.Head).Add(hammer.Ends);
    raster.Shadow(whole, {5, 7}, 5, {0x2A, 0x1A, 0x0C, 120});
    // Handle, grip, head and ends are filled in this order so that the head covers the handle
    // where they meet.
    raster.Fill(hammer.Handle, Paint::Linear(Middle + glm::vec2(-60, -40), {0xD2, 0x9A, 0x5C, 255},
                                             Middle + glm::vec2(60, 40), {0x7A, 0x48, 0x20, 255}));
    raster.Fill(hammer.Grip, Paint::Solid({0x6A, 0x2E, 0x1E, 255}));
    raster.Fill(hammer.Head, Paint::Linear(Middle + glm::vec2(0, -110), {0xEE, 0xF2, 0xF5, 255},
                                           Middle + glm::vec2(60, -20), {0x78, 0x86, 0x92, 255}));
    raster.Fill(hammer.Ends, Paint::Solid({0x45, 0x50, 0x5A, 255}));

    CornerDiscs(raster, ring, [&](glm::vec2 at, bool turned) {
        // Adding Pi to the angle gives the far corner's hammer a half turn, matching the turned
        // pips on numbered cards.
        const auto mark = FaceIcons::MakeHammer(at, 42, turned ? Pi - 0.62f : -0.62f);
        Path all = mark.Handle;
        all.Add(mark.Head).Add(mark.Ends);
        raster.Fill(all, Paint::Solid(ring));
    });
    return image;
}

Image ParlourFacePainter::WildCard() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 edge{0x4A, 0x2A, 0x5A, 255};
    // The panel colour passed here is covered by the wedges below; the call is needed for the
    // paper and the edge.
    Card(raster, FacePalette::Rainbow(5), edge);
    // A rainbow sunburst behind a gold star.
    raster.SetClip(PanelShape());
    constexpr int Wedges = 18;
    for (int i = 0; i < Wedges; ++i) {
        // Each wedge spans 20 degrees and ends where the next begins. The first runs from -90 to
        // -70 degrees, starting straight up because y grows downwards, and the last closes the
        // circle at 270.
        const float a = 2 * Pi * float(i) / Wedges - 0.5f * Pi, b = a + 2 * Pi / Wedges;
        raster.Fill(Path::Polygon({Middle, Middle + 400.0f * glm::vec2(std::cos(a), std::sin(a)),
                                   Middle + 400.0f * glm::vec2(std::cos(b), std::sin(b))}),
                    Paint::Solid(FacePalette::Mix(FacePalette::Rainbow(i), Paper, 0.1f)));
    }
    // A translucent layer over the wedges, whitish in the middle and dark purple outside, which
    // draws the eye to the star. It needs the clip no more than the panel's own shape does, but
    // must come before the rims.
    raster.Fill(Path::RoundedRect(PanelMin, PanelSize, 14), Paint::Radial(Middle, 240, {255, 255, 255, 60}, {40, 20, 60, 70}));
    raster.ClearClip();
    PanelEdge(raster);
    raster.Fill(Path::RoundedFrame(PanelMin + glm::vec2(9), PanelSize - glm::vec2(18), 8, 2), Paint::Solid(Cream, 0.8f));

    // This medallion is a circle of radius 100, not the oval, so that the ring can be made of six
    // equal segments of 60 degrees.
    const float radius = 100;
    raster.Shadow(Path::Circle(Middle, radius), {0, 5}, 7, Shadow);
    raster.Fill(Path::Circle(Middle, radius), Paint::Radial(Middle - glm::vec2(10, 24), 140, Cream, {0xEF, 0xE2, 0xC6, 255}));
    for (int i = 0; i < 6; ++i) {
        const float a = 2 * Pi * float(i) / 6 - 0.5f * Pi;
        raster.Fill(FaceIcons::RingSegment(Middle, radius, radius - 9, a, a + 2 * Pi / 6),
                    Paint::Solid(FacePalette::Rainbow(i)));
    }
    // A five-pointed star standing on two points reaches 84 above its centre but only about 68
    // below. Moving it down by 4 evens that out to 80 and 72. The three stars share this centre,
    // so move them together.
    const Path starOutline = Path::Star(Middle + glm::vec2(0, 4), 84, 37, 5, -0.5f * Pi);
    raster.Shadow(starOutline, {2, 5}, 4, Shadow);
    raster.Fill(starOutline, Paint::Solid({0x8C, 0x5A, 0x00, 255}));
    raster.Fill(Path::Star(Middle + glm::vec2(0, 4), 75, 32, 5, -0.5f * Pi),
                Paint::Linear(Middle - glm::vec2(0, 70), {0xFF, 0xEC, 0x8A, 255}, Middle + glm::vec2(0, 70),
                              {0xE0, 0x98, 0x10, 255}));
    raster.Fill(Path::Star(Middle + glm::vec2(0, 4), 30, 13, 5, -0.5f * Pi), Paint::Solid({255, 255, 255, 120}));
    Sparkles(raster, Cream, {{62, 120, 28}, {240, 110, 22}, {236, 316, 30}, {66, 306, 20}});

    CornerDiscs(raster, edge, [&](glm::vec2 at, bool turned) {
        // The star's first point faces up in the near corner and down in the far one, which
        // amounts to a half turn.
        const float turn = turned ? 0.5f * Pi : -0.5f * Pi;
        raster.Fill(Path::Star(at, 20, 8.5f, 5, turn), Paint::Solid({0x8C, 0x5A, 0x00, 255}));
        raster.Fill(Path::Star(at, 16, 6.8f, 5, turn), Paint::Solid({0xF5, 0xC0, 0x30, 255}));
    });
    return image;
}

Image ParlourFacePainter::Bomb() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 charcoal{0x3B, 0x35, 0x42, 255}, danger{0x9E, 0x1B, 0x1B, 255};
    Card(raster, charcoal, Walnut);
    // Borrows the diagonal stripes of type 2 with a wider cell of 56. Their tone comes from
    // yellow, not from the charcoal panel, so they differ from it in hue too.
    PanelPattern(raster, ValueMotif::Pattern(2, {PanelMin, PanelMin + PanelSize}, 56), ToneOnTone({0xF2, 0xC2, 0x30, 255}));

    // The bomb and the disc for the number share this centre, so the disc stays in the middle of
    // the body if FaceLayout moves it.
    const glm::vec2 centre{FaceLayout::BombCounterX, FaceLayout::BombCounterY};
    const auto bomb = FaceIcons::MakeBomb(centre, 100);
    raster.Shadow(bomb.Body, {5, 8}, 8, {0, 0, 0, 150});
    raster.Fill(bomb.Fuse, Paint::Solid({0xD9, 0xB7, 0x7A, 255}));
    raster.Fill(bomb.Cap, Paint::Linear(centre + glm::vec2(40, -120), {0xB8, 0xC0, 0xC8, 255},
                                        centre + glm::vec2(90, -60), {0x4B, 0x52, 0x5A, 255}));
    raster.Fill(bomb.Body, Paint::Radial(centre - glm::vec2(38, 42), 160, {0x6A, 0x6E, 0x7A, 255}, {0x12, 0x12, 0x16, 255}));
    // The highlight turns about its own centre, so it tilts without moving. The same point has to
    // be given in both places.
    raster.Fill(Path::Ellipse(centre - glm::vec2(50, 52), {22, 14}).Rotate(-0.7f, centre - glm::vec2(50, 52)),
                Paint::Solid({255, 255, 255, 70}));
    // With no offset and an orange colour the shadow works as a glow around the spark.
    raster.Shadow(Path::Circle(bomb.Spark, 16), {0, 0}, 10, {0xFF, 0xB3, 0x00, 230});
    raster.Fill(Path::Star(bomb.Spark, 26, 9, 8), Paint::Solid({0xFF, 0xC1, 0x07, 255}));
    raster.Fill(Path::Star(bomb.Spark, 13, 5, 8, 0.2f), Paint::Solid({0xFF, 0xFD, 0xE7, 255}));

    // The clear disc for the number of moves left.
    const float r = FaceLayout::BombCounterRadius;
    // Drawn after the body and its highlight, which would otherwise cover the disc. The number
    // itself is not painted here.
    raster.Shadow(Path::Circle(centre, r), {0, 3}, 4, {0, 0, 0, 140});
    raster.Fill(Path::Circle(centre, r), Paint::Solid(Paper));
    raster.Fill(Path::Ring(centre, r, r - 5), Paint::Solid(danger));

    CornerDiscs(raster, danger, [&](glm::vec2 at, bool) {
        // The body moves left and down because the cap and fuse stick out at the upper right,
        // which keeps the whole mark near the disc's middle. It stays upright in both corners.
        const auto mark = FaceIcons::MakeBomb(at + glm::vec2(-3, 4), 13.5f);
        Path all = mark.Body;
        all.Add(mark.Cap).Add(mark.Fuse);
        raster.Fill(all, Paint::Solid({0x20, 0x1C, 0x24, 255}));
        raster.Fill(Path::Circle(mark.Spark, 4), Paint::Solid({0xE6, 0x7E, 0x00, 255}));
    });
    return image;
}

Image ParlourFacePainter::Counter(CounterDirection direction) const {
    Image image = Blank();
    Raster raster(image, _scale);
    const bool up = direction == CounterDirection::Ascending;
    const Color32 colour = up ? Color32{0x2F, 0x6F, 0x7A, 255} : Color32{0x9A, 0x4E, 0x2A, 255};
    const Color32 ring = FacePalette::Shade(colour, -0.3f);
    Card(raster, colour, Walnut);
    Path arrows;
    // Rows start at y = 48 and lie 52 apart, so int(y) / 52 goes up by one per row: 48 gives 0,
    // 100 gives 1, 152 gives 2. Odd rows shift by 26, half a step. Changing the step means
    // changing the divisor too.
    for (float y = PanelMin.y + 30; y < PanelMin.y + PanelSize.y; y += 52)
        for (float x = PanelMin.x + 26 + (int(y) / 52 % 2) * 26; x < PanelMin.x + PanelSize.x; x += 52)
            arrows.Add(ValueMotif::Arrow({x, y}, 24, up));
    PanelPattern(raster, arrows, ToneOnTone(colour));
    Medallion(raster, ring);
    const Path arrow = ValueMotif::Arrow(Middle, 150, up);
    raster.Shadow(arrow, {0, 4}, 4, Shadow);
    raster.Fill(arrow, Paint::Linear(Middle - glm::vec2(0, 75), FacePalette::Shade(colour, 0.15f),
                                     Middle + glm::vec2(0, 75), ring));
    // Unlike the pips, these arrows are not turned in the far corner, since an upside-down arrow
    // would show the opposite direction.
    CornerDiscs(raster, ring, [&](glm::vec2 at, bool) { raster.Fill(ValueMotif::Arrow(at, 34, up), Paint::Solid(ring)); });
    return image;
}

Image ParlourFacePainter::EmptyWildCardSlot() const {
    Image image = Blank();
    Raster raster(image, _scale);
    // Card is not used here: the fill is translucent, so whatever the slot is drawn on shows
    // through.
    raster.Fill(Path::RoundedRect({0, 0}, {W, H}, R), Paint::Solid({0x3B, 0x2A, 0x1A, 80}));
    raster.Fill(FaceIcons::DashedRoundedRect({10, 10}, {W - 20, H - 20}, R - 8, 6, 22, 14), Paint::Solid(Paper, 0.85f));
    Path star = Path::Star(Middle, 80, 34, 5, -0.5f * Pi);
    // Cutting the smaller star leaves just an outline, in contrast to the solid star of the
    // stocked slot.
    star.Cut(Path::Star(Middle, 66, 28, 5, -0.5f * Pi));
    raster.Fill(star, Paint::Solid(Paper, 0.6f));
    return image;
}

Image ParlourFacePainter::StockedWildCardSlot() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 gold{0xF5, 0xBA, 0x38, 255}, amber{0xD9, 0x6A, 0x1C, 255};
    raster.Fill(Path::RoundedRect({0, 0}, {W, H}, R), Paint::Solid({0x3B, 0x2A, 0x1A, 150}));
    // The frame has the same place, radius and width as the dashed one of the empty slot, so the
    // border does not jump when the slot changes state.
    raster.Fill(Path::RoundedFrame({10, 10}, {W - 20, H - 20}, R - 8, 6), Paint::Solid(gold));
    const Path star = Path::Star(Middle, 86, 37, 5, -0.5f * Pi);
    raster.Shadow(star, {0, 6}, 8, Shadow);
    raster.Fill(star, Paint::Linear(Middle - glm::vec2(0, 86), gold, Middle + glm::vec2(0, 70), amber));
    // A second path is built because Cut changes the path it is called on, and the full star is
    // still wanted as a fill.
    Path rim = Path::Star(Middle, 86, 37, 5, -0.5f * Pi);
    rim.Cut(Path::Star(Middle, 78, 33, 5, -0.5f * Pi));
    raster.Fill(rim, Paint::Solid(Cream, 0.9f));
    return image;
}

Image ParlourFacePainter::Back() const {
    Image image = Blank();
    Raster raster(image, _scale);
    const Color32 claret{0x8A, 0x26, 0x38, 255}, deepClaret{0x5A, 0x12, 0x22, 255}, gold{0xD4, 0xAC, 0x55, 255};
    const Path card = Path::RoundedRect({0, 0}, {W, H}, R);
    raster.Fill(card, Paint::Linear({0, 0}, claret, {0, H}, deepClaret));
    // A gold lattice of diamonds inside a cream border.
    const glm::vec2 innerMin{22, 22}, innerSize{W - 44, H - 44};
    raster.SetClip(Path::RoundedRect(innerMin, innerSize, 12));
    Path lattice;
    // Each start point sends one line down to the right and one down to the left, both at 45
    // degrees. The starts reach H beyond either side, because a line that enters through the
    // card's side begins that far out: the one from (-H, 0) ends at the bottom-left corner.
    for (float d = -H; d < W + H; d += 30) {
        lattice.Add(Path::Line({d, 0}, {d + H, H}, 2));
        lattice.Add(Path::Line({d, 0}, {d - H, H}, 2));
    }
    raster.Fill(lattice, Paint::Solid(gold, 0.4f));
    Path dots;
    // Rows are 30 apart and every second one shifts by 15: the row for y = 0 starts at x = 0, the
    // one for y = 30 at x = 15.
    for (float y = 0; y < H; y += 30)
        for (float x = (int(y) / 30 % 2) * 15.0f; x < W; x += 30) dots.Add(Path::Circle({x, y + 15}, 3));
    raster.Fill(dots, Paint::Solid(gold, 0.55f));
    raster.ClearClip();
    // The clip must be gone by now, since these borders lie outside the lattice area. Cream fills
    // the outer 13 units, walnut covers the first 3 of them, and the gold line starts at 18, just
    // short of the lattice at 22.
    raster.Fill(Path::RoundedFrame({0, 0}, {W, H}, R, 13), Paint::Solid({0xEF, 0xE2, 0xC4, 255}));
    raster.Fill(Path::RoundedFrame({0, 0}, {W, H}, R, 3), Paint::Solid(Walnut));
    raster.Fill(Path::RoundedFrame(innerMin - glm::vec2(4), innerSize + glm::vec2(8), 14, 2), Paint::Solid(gold));
    // The parlour's crest.
    const glm::vec2 c{W / 2, H / 2};
    raster.Shadow(Path::Ellipse(c, {72, 94}), {0, 4}, 6, {0, 0, 0, 120});
    raster.Fill(Path::Ellipse(c, {72, 94}), Paint::Solid(deepClaret));
    raster.Fill(EllipseBand(c, {72, 94}, 6), Paint::Solid(gold));
    raster.Fill(EllipseBand(c, {62, 84}, 1.5f), Paint::Solid(gold));
    raster.Fill(Path::Star(c, 50, 16, 8, -0.5f * Pi), Paint::Linear(c - glm::vec2(0, 50), {0xFF, 0xE3, 0x94, 255},
                                                                  c + glm::vec2(0, 50), {0xB0, 0x80, 0x2A, 255}));
    raster.Fill(ValueMotif::Heart(c + glm::vec2(0, 1), 30), Paint::Solid(claret));
    return image;
}

}  // namespace content
