/*
 * Builds the vector outlines of the hammer, the bomb, a slice of a ring and a dashed frame, and
 * leaves all painting to the caller. The two pictures are laid out as fractions of one size around
 * a centre, so the same code serves a large middle picture and a small corner mark. Coordinates
 * grow to the right and downwards, which makes positive angles run clockwise.
 */
#include "content/faces/FaceIcons.h"

#include <cmath>
#include <numbers>

namespace content {

namespace {
constexpr float Pi = std::numbers::pi_v<float>;
}

FaceIcons::Hammer FaceIcons::MakeHammer(glm::vec2 c, float s, float angle) {
    // Takes two opposite corners and a corner radius as fractions of the hammer's length, relative
    // to its centre, so at length 210 the head spans 63 pixels to either side.
    auto rect = [&](float x0, float y0, float x1, float y1, float r) {
        return Path::RoundedRect(c + s * glm::vec2(x0, y0), s * glm::vec2(x1 - x0, y1 - y0), r * s);
    };
    Hammer hammer{rect(-0.055f, -0.3f, 0.055f, 0.5f, 0.05f), rect(-0.068f, 0.2f, 0.068f, 0.5f, 0.06f),
                  rect(-0.3f, -0.5f, 0.3f, -0.26f, 0.03f), rect(-0.36f, -0.52f, -0.26f, -0.24f, 0.035f)};
    // The second striking face joins the first in one path. It starts at 0.26 while the head runs
    // to 0.3, and this overlap leaves no gap between them.
    hammer.Ends.Add(rect(0.26f, -0.52f, 0.36f, -0.24f, 0.035f));
    // All parts turn about the same centre, so they keep their places relative to each other.
    for (Path* part : {&hammer.Handle, &hammer.Grip, &hammer.Head, &hammer.Ends}) part->Rotate(angle, c);
    return hammer;
}

FaceIcons::Bomb FaceIcons::MakeBomb(glm::vec2 c, float r) {
    const float out = -0.25f * Pi;  // up and to the right
    const glm::vec2 dir{std::cos(out), std::sin(out)};
    // The cap sits across the rim: its short side, 0.32 r, lies along the fuse direction and
    // covers 0.82 r to 1.14 r from the centre.
    const glm::vec2 capCentre = c + 0.98f * r * dir;
    Bomb bomb;
    bomb.Body = Path::Circle(c, r);
    bomb.Cap = Path::RoundedRect(capCentre - glm::vec2(0.2f * r, 0.16f * r), {0.4f * r, 0.32f * r}, 0.05f * r);
    bomb.Cap.Rotate(out + 0.5f * Pi, capCentre);
    // The fuse starts at 1.1 r, still inside the cap, so the two join without a gap.
    const glm::vec2 start = c + 1.1f * r * dir;
    bomb.Spark = start + r * glm::vec2(0.42f, -0.36f);
    Path curve;
    curve.MoveTo(start).CubicTo(start + r * glm::vec2(0.05f, -0.3f), start + r * glm::vec2(0.3f, -0.1f), bomb.Spark);
    bomb.Fuse = Path::Polyline(curve.Contours().front(), 0.09f * r);
    return bomb;
}

FaceIcons::Path FaceIcons::RingSegment(glm::vec2 c, float outerRadius, float innerRadius, float fromAngle,
                                       float toAngle) {
    Path band;
    // The outer arc runs forward and the inner one back, so the contour goes once around the band
    // without crossing itself.
    band.ArcTo(c, outerRadius, fromAngle, toAngle).ArcTo(c, innerRadius, toAngle, fromAngle).Close();
    Path filled;
    filled.AddContour(band.Contours().front());
    return filled;
}

FaceIcons::Path FaceIcons::DashedRoundedRect(glm::vec2 min, glm::vec2 size, float radius, float width, float dash,
                                             float gap) {
    // Walk the outline through its straight sides and corner arcs by length.
    const glm::vec2 max = min + size;
    // The radius may be at most half the shorter side, or these lengths turn negative.
    const float straightX = size.x - 2 * radius, straightY = size.y - 2 * radius;
    const float arc = 0.5f * Pi * radius;
    const float perimeter = 2 * (straightX + straightY) + 4 * arc;
    // Maps a distance along the outline to a point, clockwise from the left end of the top side;
    // distances past the full perimeter wrap around.
    auto at = [&](float d) -> glm::vec2 {
        d = std::fmod(d, perimeter);
        const glm::vec2 corners[4] = {{max.x - radius, min.y + radius}, {max.x - radius, max.y - radius},
                                      {min.x + radius, max.y - radius}, {min.x + radius, min.y + radius}};
        const glm::vec2 starts[4] = {{min.x + radius, min.y}, {max.x, min.y + radius}, {max.x - radius, max.y},
                                     {min.x, max.y - radius}};
        const glm::vec2 dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const float lengths[4] = {straightX, straightY, straightX, straightY};
        for (int side = 0; side < 4; ++side) {
            if (d <= lengths[side]) return starts[side] + d * dirs[side];
            d -= lengths[side];
            if (d <= arc) {
                // Side 0 is followed by the top-right corner, whose arc runs from straight up (-90
                // degrees) to the right (0); each later corner starts a quarter turn further on.
                float a = -0.5f * Pi + 0.5f * Pi * float(side) + d / radius;
                return corners[side] + radius * glm::vec2(std::cos(a), std::sin(a));
            }
            d -= arc;
        }
        // Reached only when rounding leaves a little distance after the last arc, where the
        // outline closes at its start.
        return starts[0];
    };
    // A whole number of dashes has to fit, or the last would collide with the first. A 284 x 404
    // frame with radius 20 has a perimeter of about 1341.7; dash 34 and gap 18 give 25.8, so 26
    // dashes, each shortened to about 33.7.
    const int count = std::max(1, static_cast<int>(std::round(perimeter / (dash + gap))));
    const float period = perimeter / float(count);
    const float dashLength = period * dash / (dash + gap);
    Path dashes;
    for (int i = 0; i < count; ++i) {
        Path::Contour line;
        // Points every 3 units let a dash bend around a corner; the end point is added separately
        // so that the length is exact.
        for (float d = 0; d < dashLength; d += 3.0f) line.push_back(at(float(i) * period + d));
        line.push_back(at(float(i) * period + dashLength));
        dashes.Add(Path::Polyline(line, width));
    }
    return dashes;
}

}  // namespace content
