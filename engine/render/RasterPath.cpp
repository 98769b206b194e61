/*
 * Builds outlines as lists of points in drawing units, with curves flattened into short straight
 * edges as they are added. The shape makers pass their points through AddContour, which uses the
 * signed area to turn solids one way and holes the other. Contours drawn with MoveTo, CubicTo and
 * ArcTo keep the direction they were drawn in. _open decides whether the next curve extends the
 * last contour or starts a new one.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/PixelRect.h"

namespace engine {

namespace {

constexpr float Tolerance = 0.1f;  // how far a flattened curve may stray from the true one, in drawing units
constexpr float Pi = std::numbers::pi_v<float>;

// A chord spanning angle s strays from its circle by radius * (1 - cos(s / 2)); setting that to
// Tolerance gives the step. Radius 10 allows about 0.283 radians, so a full circle takes 23
// segments. The negated test also sends a NaN radius to the single segment.
int ArcSegments(float radius, float sweep) {
    if (!(radius > Tolerance)) return 1;
    float step = 2.0f * std::acos(1.0f - Tolerance / radius);
    return WholeWithin(std::ceil(std::abs(sweep) / step), 1, 1024);
}

// Shoelace sum: positive when the points run clockwise on the picture (y down), as right, down,
// left does. An empty contour gives 0.
float SignedArea(const Raster::Path::Contour& points) {
    float area = 0;
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return 0.5f * area;
}

// Adds one edge to the signed-area accumulation: every cell gets the area of its row band that
// lies right of the edge (signed by the edge's direction); a running sum along a row then gives
}  // namespace


// The reference points into _contours, so it is good just until another contour is added.
Raster::Path::Contour& Raster::Path::Current() {
    if (!_open) {
        _contours.emplace_back();
        _open = true;
    }
    return _contours.back();
}

Raster::Path& Raster::Path::MoveTo(glm::vec2 point) {
    // Forces Current to start a new contour, even if the previous one was not ended with Close.
    _open = false;
    Current().push_back(point);
    return *this;
}

Raster::Path& Raster::Path::CubicTo(glm::vec2 control1, glm::vec2 control2, glm::vec2 end) {
    Contour& c = Current();
    // With no point yet, control1 stands in as the start.
    glm::vec2 start = c.empty() ? control1 : c.back();
    float bend = std::max(glm::length(start - 2.0f * control1 + control2),
                          glm::length(control1 - 2.0f * control2 + end));
    // The error of n equal steps is at most 3/4 * bend / n², solved here for Tolerance: a bend of
    // 10 gives the root of 75, so 9 steps.
    int steps = WholeWithin(std::ceil(std::sqrt(3.0f * bend / (4.0f * Tolerance))), 1, 100);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps), u = 1 - t;
        c.push_back(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
    }
    return *this;
}

Raster::Path& Raster::Path::ArcTo(glm::vec2 centre, float radius, float fromAngle, float toAngle) {
    Contour& c = Current();
    int steps = ArcSegments(radius, toAngle - fromAngle);
    // Both ends are included, so an arc added to an open contour is joined to its last point by a
    // straight edge.
    for (int i = 0; i <= steps; ++i) {
        float a = fromAngle + (toAngle - fromAngle) * float(i) / float(steps);
        c.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return *this;
}

Raster::Path& Raster::Path::Close() {
    _open = false;
    return *this;
}

Raster::Path& Raster::Path::AddContour(Contour points, bool hole) {
    if (points.size() < 3) return *this;
    // A solid needs a positive area and a hole a negative one; the points are reversed when the
    // sign is the wrong one. Fewer than three points enclose nothing and are dropped above.
    if ((SignedArea(points) < 0) != hole) std::reverse(points.begin(), points.end());
    _contours.push_back(std::move(points));
    // Keeps a following CubicTo or ArcTo from extending the finished contour.
    _open = false;
    return *this;
}

// Directions are copied as they are, so holes in the other path stay holes.
Raster::Path& Raster::Path::Add(const Path& other) {
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
    _open = false;
    return *this;
}

Raster::Path& Raster::Path::Cut(const Path& other) {
    for (const Contour& c : other._contours) AddContour(c, true);
    return *this;
}

// Turns what the path holds so far, clockwise on the picture for positive angles. Rotation keeps
// the running direction, so holes still cut.
Raster::Path& Raster::Path::Rotate(float radians, glm::vec2 pivot) {
    const float cs = std::cos(radians), sn = std::sin(radians);
    for (Contour& c : _contours)
        for (glm::vec2& p : c) {
            glm::vec2 d = p - pivot;
            p = pivot + glm::vec2(cs * d.x - sn * d.y, sn * d.x + cs * d.y);
        }
    return *this;
}

glm::vec4 Raster::Path::Bounds() const {
    bool any = false;
    glm::vec4 b{0, 0, 0, 0};
    for (const Contour& c : _contours)
        for (const glm::vec2& p : c) {
            // The first point seeds the box; starting from the zeros would stretch it to the
            // origin.
            if (!any) {
                b = {p.x, p.y, p.x, p.y};
                any = true;
            }
            b = {std::min(b.x, p.x), std::min(b.y, p.y), std::max(b.z, p.x), std::max(b.w, p.y)};
        }
    return b;
}

Raster::Path Raster::Path::Rect(glm::vec2 min, glm::vec2 size) {
    return Polygon({min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}});
}

Raster::Path Raster::Path::RoundedRect(glm::vec2 min, glm::vec2 size, float radius) {
    // At most half the shorter side, so that neighbouring corners cannot overlap: a 40 x 10
    // rectangle with radius 8 gets 5.
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(size.x, size.y));
    if (radius <= 0) return Rect(min, size);
    const glm::vec2 max = min + size;
    Path arcs;
    // The four arcs go clockwise from the top right into one open contour, and the edges joining
    // them are the straight sides.
    arcs.ArcTo({max.x - radius, min.y + radius}, radius, -0.5f * Pi, 0);
    arcs.ArcTo({max.x - radius, max.y - radius}, radius, 0, 0.5f * Pi);
    arcs.ArcTo({min.x + radius, max.y - radius}, radius, 0.5f * Pi, Pi);
    arcs.ArcTo({min.x + radius, min.y + radius}, radius, Pi, 1.5f * Pi);
    Path path;
    path.AddContour(std::move(arcs._contours.front()));
    return path;
}

Raster::Path Raster::Path::RoundedFrame(glm::vec2 min, glm::vec2 size, float radius, float width) {
    Path frame = RoundedRect(min, size, radius);
    glm::vec2 inner = size - glm::vec2(2 * width);
    // The inner radius shrinks by the width too, which keeps the band even around the corners;
    // below zero it is clamped to square ones. If the width uses up either side, there is no hole
    // and the frame is solid.
    if (inner.x > 0 && inner.y > 0) frame.Cut(RoundedRect(min + glm::vec2(width), inner, radius - width));
    return frame;
}

Raster::Path Raster::Path::Circle(glm::vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }

Raster::Path Raster::Path::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    // At least 8 corners, since ArcSegments returns 1 for a tiny radius and the sine below would
    // then be about zero.
    int steps = std::max(8, ArcSegments(std::max(radii.x, radii.y), 2 * Pi));
    // Corners a little outside the curve, so the polygon covers the ellipse's true area.
    const float wedge = 2 * Pi / float(steps);
    // A polygon's area is sin(wedge) / wedge of its ellipse's, hence the root of the inverse: with
    // 8 corners the reach is about 1.054 times the radii.
    const glm::vec2 reach = radii * std::sqrt(wedge / std::sin(wedge));
    Contour points;
    points.reserve(static_cast<size_t>(steps));
    for (int i = 0; i < steps; ++i) {
        float a = wedge * float(i);
        points.push_back(centre + reach * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(points));
}

Raster::Path Raster::Path::Ring(glm::vec2 centre, float outerRadius, float innerRadius) {
    Path ring = Circle(centre, outerRadius);
    if (innerRadius > 0) ring.Cut(Circle(centre, innerRadius));
    return ring;
}

Raster::Path Raster::Path::Polygon(Contour points) {
    Path path;
    path.AddContour(std::move(points));
    return path;
}

// Fewer than three corners give an empty path, because AddContour drops them.
Raster::Path Raster::Path::RegularPolygon(glm::vec2 centre, float radius, int corners, float rotation) {
    Contour points;
    for (int i = 0; i < corners; ++i) {
        float a = rotation + 2 * Pi * float(i) / float(corners);
        points.push_back(centre + radius * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(points));
}

Raster::Path Raster::Path::Star(glm::vec2 centre, float outerRadius, float innerRadius, int points, float rotation) {
    Contour corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate at half the spacing of the tips: 5 points make 10
        // corners, 36 degrees apart.
        float a = rotation + Pi * float(i) / float(points);
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        corners.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(corners));
}

Raster::Path Raster::Path::Line(glm::vec2 from, glm::vec2 to, float width) {
    const float half = 0.5f * width;
    glm::vec2 d = to - from;
    // Points closer than 0.0001 units have no usable direction, so the line becomes a dot.
    if (glm::dot(d, d) < 1e-8f) return Circle(from, half);
    const float angle = std::atan2(d.y, d.x);
    Path arcs;
    // Half a circle around each end; the sides are the edges between them. From (0, 0) to (10, 0)
    // at width 4, the first arc runs from (10, -2) through (12, 0) to (10, 2).
    arcs.ArcTo(to, half, angle - 0.5f * Pi, angle + 0.5f * Pi);
    arcs.ArcTo(from, half, angle + 0.5f * Pi, angle + 1.5f * Pi);
    Path path;
    path.AddContour(std::move(arcs._contours.front()));
    return path;
}

Raster::Path Raster::Path::Polyline(const Contour& points, float width, bool closed) {
    Path path;
    if (points.size() == 1) return Circle(points.front(), 0.5f * width);
    // The round ends of neighbouring segments overlap and form the joins. Writing i + 1 on the
    // left keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < points.size(); ++i) path.Add(Line(points[i], points[i + 1], width));
    // With two points the closing segment would only repeat the first.
    if (closed && points.size() > 2) path.Add(Line(points.back(), points.front(), width));
    return path;
}

}  // namespace engine
