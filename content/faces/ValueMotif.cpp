/*
 * Builds the vector shapes that tell card values apart: a small pip for the corners and a
 * repeating pattern for the panel, both chosen by type. The shapes are returned as paths without
 * colour, so the caller decides paint, shadow and clip. Pip scales a shape about a centre, while
 * Pattern repeats shapes over an area, mostly through Grid. Patterns may run past that area, so
 * the caller has to clip them.
 */
#include "content/faces/ValueMotif.h"

#include <cmath>
#include <numbers>

#include "game/cards/CardList.h"

namespace content {

namespace {

using Path = engine::Raster::Path;
constexpr float Pi = std::numbers::pi_v<float>;

float Rad(float degrees) { return degrees * Pi / 180.0f; }

// A drawn outline turned the filling way round, so it unites with the other shapes of a path.
Path Filled(const Path& drawn) {
    // Heart and Moon, which are traced command by command, go through here before they are
    // returned. The other shapes start from Path's ready-made ones.
    Path path;
    for (const auto& contour : drawn.Contours()) path.AddContour(contour);
    return path;
}

Path Plus(glm::vec2 c, float size, float thickness) {
    Path plus = Path::Rect(c - glm::vec2(0.5f * thickness, 0.5f * size), {thickness, size});
    plus.Add(Path::Rect(c - glm::vec2(0.5f * size, 0.5f * thickness), {size, thickness}));
    return plus;
}

Path Clover(glm::vec2 c, float size) {
    Path clover;
    // Each circle's centre is 0.22 out with a radius of 0.25, so all four overlap in the middle
    // and leave no hole there.
    const float d = 0.22f * size, r = 0.25f * size;
    for (glm::vec2 o : {glm::vec2(d, 0), glm::vec2(-d, 0), glm::vec2(0, d), glm::vec2(0, -d)})
        clover.Add(Path::Circle(c + o, r));
    return clover;
}

// The 30 degree turn puts points at top and bottom and flat sides left and right, which the
// honeycomb's shifted rows depend on.
Path Hexagon(glm::vec2 c, float radius) { return Path::RegularPolygon(c, radius, 6, Rad(30)); }

// Calls place(centre) over the area on a grid whose odd rows shift half a cell.
template <typename Place>
void Grid(glm::vec4 area, float cellX, float cellY, bool shiftOddRows, Place place) {
    // Starts one cell left of the area and runs past its right and bottom edges, so shapes cut by
    // the border are still there. With area.x = 18 and a cell of 40, even rows begin at -22 and
    // odd ones at -2. Both cell sizes must be above zero, or the loops never end.
    int row = 0;
    for (float y = area.y; y < area.w + cellY; y += cellY, ++row) {
        float shift = (shiftOddRows && row % 2) ? 0.5f * cellX : 0.0f;
        for (float x = area.x - cellX + shift; x < area.z + cellX; x += cellX) place(glm::vec2(x, y));
    }
}

}  // namespace

Path ValueMotif::Heart(glm::vec2 c, float s) {
    // Maps a unit drawing to its place: x runs from -0.5 to 0.5, so s is the heart's width. The
    // outline starts at the lower tip, goes up the left side to the notch at -0.27 and returns by
    // mirrored control points.
    auto p = [&](float x, float y) { return c + s * glm::vec2(x, y); };
    Path heart;
    heart.MoveTo(p(0, 0.44f))
        .CubicTo(p(-0.12f, 0.32f), p(-0.5f, 0.08f), p(-0.5f, -0.15f))
        .CubicTo(p(-0.5f, -0.36f), p(-0.36f, -0.46f), p(-0.24f, -0.46f))
        .CubicTo(p(-0.12f, -0.46f), p(-0.03f, -0.38f), p(0, -0.27f))
        .CubicTo(p(0.03f, -0.38f), p(0.12f, -0.46f), p(0.24f, -0.46f))
        .CubicTo(p(0.36f, -0.46f), p(0.5f, -0.36f), p(0.5f, -0.15f))
        .CubicTo(p(0.5f, 0.08f), p(0.12f, 0.32f), p(0, 0.44f))
        .Close();
    return Filled(heart);
}

Path ValueMotif::Crown(glm::vec2 c, float s) {
    auto p = [&](float x, float y) { return c + s * glm::vec2(x, y); };
    Path crown = Path::Polygon({p(-0.46f, 0.34f), p(-0.5f, -0.16f), p(-0.24f, 0.06f), p(0, -0.32f), p(0.24f, 0.06f),
                                p(0.5f, -0.16f), p(0.46f, 0.34f)});
    // The balls sit slightly above the three points, by 0.04 or 0.05, which is less than their
    // radius of 0.08, so they stay attached.
    for (glm::vec2 tip : {p(-0.5f, -0.2f), p(0, -0.37f), p(0.5f, -0.2f)}) crown.Add(Path::Circle(tip, 0.08f * s));
    return crown;
}

Path ValueMotif::Moon(glm::vec2 c, float s) {
    // The outer circle's left side from 70 to 290 degrees, back along a wider circle further right.
    const float r = 0.46f * s;
    // The two arcs meet at the horns: both end at about (0.342 r, ±0.94 r) from c. The numbers
    // depend on each other, so changing one angle, the shift or the radius alone opens a step
    // there. At its thickest the moon measures 0.7 r.
    Path moon;
    moon.ArcTo(c, r, Rad(70), Rad(290)).ArcTo(c + glm::vec2(0.709f * r, 0), 1.009f * r, Rad(248.7f), Rad(111.3f)).Close();
    return Filled(moon);
}

Path ValueMotif::Sparkle(glm::vec2 c, float s) { return Path::Star(c, 0.5f * s, 0.13f * s, 4, -0.5f * Pi); }

Path ValueMotif::Arrow(glm::vec2 c, float s, bool up) {
    // Only y is mirrored, which is enough because the arrow is the same left and right.
    auto p = [&](float x, float y) { return c + s * glm::vec2(x, up ? y : -y); };
    return Path::Polygon({p(0, -0.5f), p(0.42f, -0.04f), p(0.17f, -0.04f), p(0.17f, 0.5f), p(-0.17f, 0.5f),
                          p(-0.17f, -0.04f), p(-0.42f, -0.04f)});
}

Path ValueMotif::Pip(int typeID, glm::vec2 c, float s) {
    switch (typeID) {
        case 2: return Path::Polygon({c + s * glm::vec2(0, -0.52f), c + s * glm::vec2(0.38f, 0),
                                      c + s * glm::vec2(0, 0.52f), c + s * glm::vec2(-0.38f, 0)});
        // A triangle reaches 0.54 above its centre but 0.27 below, so it is lowered by 0.08 to
        // look centred. The star in the next case is lowered for the same reason.
        case 3: return Path::RegularPolygon(c + glm::vec2(0, 0.08f * s), 0.54f * s, 3, -0.5f * Pi);
        case 4: return Path::RoundedRect(c - glm::vec2(0.38f * s), glm::vec2(0.76f * s), 0.1f * s);
        case 5: return Path::Star(c + glm::vec2(0, 0.04f * s), 0.54f * s, 0.23f * s, 5, -0.5f * Pi);
        case 6: return Heart(c + glm::vec2(0, 0.02f * s), s);
        case 7: return Hexagon(c, 0.5f * s);
        case 8: return Plus(c, 0.92f * s, 0.32f * s);
        case 9: return Moon(c, s);
        case 10: return Clover(c, s);
        case Cards::CardList::Card2048ID: return Crown(c, s);
        // Type 1 lands here, as does a type without a shape of its own.
        default: return Path::Circle(c, 0.42f * s);
    }
}

Path ValueMotif::Pattern(int typeID, glm::vec4 area, float k) {
    Path pattern;
    // The area holds the left, top, right and bottom edges in that order, and k is the cell size
    // the shapes scale with.
    const float height = area.w - area.y;
    switch (typeID) {
        case 1:  // dots
            // Rows 0.87 k apart with a half-cell shift put neighbouring dots about k from each
            // other in every direction.
            Grid(area, k, 0.87f * k, true, [&](glm::vec2 p) { pattern.Add(Path::Circle(p, 0.16f * k)); });
            break;
        case 2:  // diagonal stripes
            // A stripe leans right by the full height on its way up, so the first starts that far
            // left, plus a cell, to cover the top-left corner. With k = 40 stripes are 15.2 wide
            // and 24.8 apart.
            for (float x = area.x - height - k; x < area.z + k; x += k)
                pattern.Add(Path::Polygon({{x, area.w}, {x + 0.38f * k, area.w}, {x + 0.38f * k + height, area.y},
                                           {x + height, area.y}}));
            break;
        case 3:  // diamonds
            Grid(area, k, 0.7f * k, true, [&](glm::vec2 p) {
                pattern.Add(Path::Polygon({p + glm::vec2(0, -0.3f * k), p + glm::vec2(0.22f * k, 0),
                                           p + glm::vec2(0, 0.3f * k), p + glm::vec2(-0.22f * k, 0)}));
            });
            break;
        case 4:  // waves
            // One wave is k long, drawn with ten points. With k = 40 the rows are 22 apart, while
            // a wave with its stroke takes about 16.4, so they do not touch.
            for (float y = area.y; y < area.w + k; y += 0.55f * k) {
                Path::Contour wave;
                for (float x = area.x - k; x < area.z + k; x += 0.1f * k)
                    wave.push_back({x, y + 0.14f * k * std::sin(2 * Pi * (x - area.x) / k)});
                pattern.Add(Path::Polyline(wave, 0.13f * k));
            }
            break;
        case 5:  // stars
            Grid(area, k, 0.87f * k, true,
                 [&](glm::vec2 p) { pattern.Add(Path::Star(p, 0.3f * k, 0.13f * k, 5, -0.5f * Pi)); });
            break;
        case 6: {  // checks
            const float half = 0.5f * k;
            int row = 0;
            // Squares of half a cell alternate with gaps of the same width, and odd rows start
            // half a cell later, so squares meet at their corners only.
            for (float y = area.y; y < area.w; y += half, ++row)
                for (float x = area.x + (row % 2) * half; x < area.z; x += k)
                    pattern.Add(Path::Rect({x, y}, {half, half}));
            break;
        }
        case 7:  // honeycomb
            // With k = 40 a hexagon is about 34.6 wide in a cell of 36, which leaves a thin gap.
            // The cut is made on the single cell before it is added, so it cannot bite into its
            // neighbours.
            Grid(area, 0.9f * k, 0.78f * k, true, [&](glm::vec2 p) {
                Path cell = Hexagon(p, 0.5f * k);
                cell.Cut(Hexagon(p, 0.38f * k));
                pattern.Add(cell);
            });
            break;
        case 8:  // crosses
            Grid(area, k, 0.8f * k, true, [&](glm::vec2 p) { pattern.Add(Plus(p, 0.42f * k, 0.13f * k)); });
            break;
        case 9:  // chevrons
            // Points alternate 0.2 k above and below the row every half cell. The counter restarts
            // in each row, which keeps the zigzags parallel.
            for (float y = area.y; y < area.w + k; y += 0.6f * k) {
                Path::Contour zigzag;
                int i = 0;
                for (float x = area.x - k; x < area.z + k; x += 0.5f * k, ++i)
                    zigzag.push_back({x, y + (i % 2 ? 0.2f * k : -0.2f * k)});
                pattern.Add(Path::Polyline(zigzag, 0.12f * k));
            }
            break;
        case 10:  // rings
            Grid(area, k, 0.87f * k, true,
                 [&](glm::vec2 p) { pattern.Add(Path::Ring(p, 0.32f * k, 0.2f * k)); });
            break;
        case Cards::CardList::Card2048ID: {  // rays from the middle
            const glm::vec2 mid{0.5f * (area.x + area.z), 0.5f * (area.y + area.w)};
            // The full diagonal is twice the distance from the middle to a corner, so the flat
            // outer ends of the rays lie well outside the area.
            const float reach = glm::length(glm::vec2(area.z - area.x, area.w - area.y));
            constexpr int Rays = 16;
            for (int i = 0; i < Rays; ++i) {
                // Each ray fills half of its 22.5 degree step, 11.25 degrees, so rays and gaps are
                // equally wide.
                float a = 2 * Pi * float(i) / Rays, b = a + Pi / Rays;
                pattern.Add(Path::Polygon({mid, mid + reach * glm::vec2(std::cos(a), std::sin(a)),
                                           mid + reach * glm::vec2(std::cos(b), std::sin(b))}));
            }
            break;
        }
        // A type without a pattern gives an empty path.
        default:
            break;
    }
    return pattern;
}

}  // namespace content
