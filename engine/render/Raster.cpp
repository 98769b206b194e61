#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr float Tolerance = 0.1f;  // how far a flattened curve may stray from the true one, in pixels
constexpr float Pi = std::numbers::pi_v<float>;
// Weights below this change no byte of an opaque pixel; skipping them also skips the faint
// rounding dust that many overlapping contours leave behind.
constexpr float MinimumWeight = 1.0f / 512.0f;

// A whole number from a float, kept within [lowest, highest] (a NaN gives lowest), so that no
// far-away or broken coordinate turns into an out-of-range integer.
int Whole(float value, int lowest, int highest) {
    if (!(value >= float(lowest))) return lowest;
    if (value >= float(highest)) return highest;
    return static_cast<int>(value);
}

int ArcSegments(float radius, float sweep) {
    if (!(radius > Tolerance)) return 1;
    float step = 2.0f * std::acos(1.0f - Tolerance / radius);
    return Whole(std::ceil(std::abs(sweep) / step), 1, 1024);
}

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
// the winding-weighted area of each pixel.
void AccumulateEdge(float* acc, int stride, int rows, glm::vec2 p0, glm::vec2 p1) {
    if (p0.y == p1.y) return;
    float dir = 1.0f;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1.0f;
    }
    const float maxX = static_cast<float>(stride - 2);
    const float dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    const int yStart = Whole(std::floor(p0.y), 0, rows);
    const int yEnd = Whole(std::ceil(p1.y), 0, rows);
    float x = p0.x + dxdy * (std::max(p0.y, static_cast<float>(yStart)) - p0.y);
    for (int y = yStart; y < yEnd; ++y) {
        const float top = std::max(static_cast<float>(y), p0.y);
        const float bottom = std::min(static_cast<float>(y + 1), p1.y);
        const float dy = bottom - top;
        if (dy <= 0) continue;
        const float xNext = std::clamp(x + dxdy * dy, 0.0f, maxX);
        const float d = dy * dir;
        float* row = acc + static_cast<size_t>(y) * stride;
        const float xa = std::clamp(std::min(x, xNext), 0.0f, maxX);
        const float xb = std::clamp(std::max(x, xNext), 0.0f, maxX);
        const int ia = static_cast<int>(std::floor(xa));
        const int ib = static_cast<int>(std::ceil(xb));
        if (ib <= ia + 1) {
            const float mean = 0.5f * (xa + xb) - static_cast<float>(ia);
            row[ia] += d * (1.0f - mean);
            row[ia + 1] += d * mean;
        } else {
            const float s = 1.0f / (xb - xa);
            const float fa = xa - static_cast<float>(ia);
            const float first = 0.5f * s * (1.0f - fa) * (1.0f - fa);
            const float fb = xb - static_cast<float>(ib) + 1.0f;
            const float last = 0.5f * s * fb * fb;
            row[ia] += d * first;
            if (ib == ia + 2) {
                row[ia + 1] += d * (1.0f - first - last);
            } else {
                const float second = s * (1.5f - fa);
                row[ia + 1] += d * (second - first);
                for (int i = ia + 2; i < ib - 1; ++i) row[i] += d * s;
                const float beforeLast = second + static_cast<float>(ib - ia - 3) * s;
                row[ib - 1] += d * (1.0f - beforeLast - last);
            }
            row[ib] += d * last;
        }
        x = xNext;
    }
}

// Parts of an edge left of the region fold onto its left side (they still cover every pixel to
// their right); parts right of it cover nothing inside and are dropped.
void AddEdge(float* acc, int stride, int rows, glm::vec2 p0, glm::vec2 p1) {
    const float right = static_cast<float>(stride - 2);
    if (p0.x >= right && p1.x >= right) return;
    if (p0.x <= 0 && p1.x <= 0) {
        AccumulateEdge(acc, stride, rows, {0, p0.y}, {0, p1.y});
        return;
    }
    for (float side : {0.0f, right}) {
        if ((p0.x < side) != (p1.x < side) && p0.x != side && p1.x != side) {
            float t = (side - p0.x) / (p1.x - p0.x);
            glm::vec2 middle{side, p0.y + (p1.y - p0.y) * t};
            AddEdge(acc, stride, rows, p0, middle);
            AddEdge(acc, stride, rows, middle, p1);
            return;
        }
    }
    AccumulateEdge(acc, stride, rows, p0, p1);
}

struct Rgba {
    float R, G, B, A;  // colour 0..255 straight, alpha 0..1
};

Rgba ToRgba(Color32 c) { return {float(c.R), float(c.G), float(c.B), float(c.A) / 255.0f}; }

Rgba Lerp(const Rgba& a, const Rgba& b, float t) {
    // Through premultiplied colour, so a fade to transparent keeps its hue.
    float alpha = a.A + (b.A - a.A) * t;
    if (alpha <= 0) return {0, 0, 0, 0};
    auto channel = [&](float ca, float cb) { return (ca * a.A + (cb * b.A - ca * a.A) * t) / alpha; };
    return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B), alpha};
}

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

// A colour ready for blending: straight bytes and an alpha of 0..1.
struct Source {
    Color32 Colour;
    float A;
};

Source ToSource(const Rgba& c) { return {{ToByte(c.R), ToByte(c.G), ToByte(c.B), 255}, c.A}; }

// Lays a colour with the given alpha over the pixel.
[[gnu::always_inline]] inline void Over(Color32& dst, Color32 src, float sa) {
    if (sa >= 1.0f) {
        dst = {src.R, src.G, src.B, 255};
        return;
    }
    if (dst.A == 255) {
        // Over an opaque pixel, the usual case on a card: a plain mix in fixed point.
        const unsigned a = static_cast<unsigned>(sa * 255.0f + 0.5f), keep = 255 - a;
        dst.R = static_cast<uint8_t>((src.R * a + dst.R * keep + 127) / 255);
        dst.G = static_cast<uint8_t>((src.G * a + dst.G * keep + 127) / 255);
        dst.B = static_cast<uint8_t>((src.B * a + dst.B * keep + 127) / 255);
        return;
    }
    const float da = float(dst.A) / 255.0f;
    const float keep = da * (1.0f - sa);
    const float outA = sa + keep;
    const float inv = 1.0f / outA;
    dst.R = ToByte((float(src.R) * sa + float(dst.R) * keep) * inv);
    dst.G = ToByte((float(src.G) * sa + float(dst.G) * keep) * inv);
    dst.B = ToByte((float(src.B) * sa + float(dst.B) * keep) * inv);
    dst.A = ToByte(outA * 255.0f);
}

// A gradient looked up in steps of 1/255, its colours worked out once.
class GradientTable {
public:
    GradientTable(const Rgba& from, const Rgba& to) {
        for (int i = 0; i < Steps; ++i) _colours[i] = ToSource(Lerp(from, to, float(i) / float(Steps - 1)));
    }
    const Source& At(float t) const {
        return _colours[static_cast<int>(std::clamp(t, 0.0f, 1.0f) * float(Steps - 1) + 0.5f)];
    }

private:
    static constexpr int Steps = 256;
    Source _colours[Steps];
};

// Box blur of every row, with zeros beyond the ends.
void BoxRows(std::vector<float>& values, int width, int height, int radius, std::vector<float>& line) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    line.resize(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        float* row = values.data() + static_cast<size_t>(y) * width;
        std::copy(row, row + width, line.begin());
        float sum = 0;
        for (int i = 0; i < std::min(radius, width); ++i) sum += line[i];
        for (int i = 0; i < width; ++i) {
            if (i + radius < width) sum += line[i + radius];
            if (i - radius - 1 >= 0) sum -= line[i - radius - 1];
            row[i] = sum * scale;
        }
    }
}

// Box blur of every column, walking whole rows so memory is read in order.
void BoxColumns(std::vector<float>& values, int width, int height, int radius, std::vector<float>& source) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    source = values;
    std::vector<float> sum(static_cast<size_t>(width), 0.0f);
    auto add = [&](int y, float sign) {
        const float* row = source.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) sum[x] += sign * row[x];
    };
    for (int y = 0; y < std::min(radius, height); ++y) add(y, 1.0f);
    for (int y = 0; y < height; ++y) {
        if (y + radius < height) add(y + radius, 1.0f);
        if (y - radius - 1 >= 0) add(y - radius - 1, -1.0f);
        float* out = values.data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) out[x] = std::max(0.0f, sum[x] * scale);
    }
}

int BlurRadius(float softness) { return Whole(std::round(softness * 0.8f), 0, 128); }

}  // namespace

// ---- Path ----

Raster::Path::Contour& Raster::Path::Current() {
    if (!_open) {
        _contours.emplace_back();
        _open = true;
    }
    return _contours.back();
}

Raster::Path& Raster::Path::MoveTo(glm::vec2 point) {
    _open = false;
    Current().push_back(point);
    return *this;
}

Raster::Path& Raster::Path::CubicTo(glm::vec2 control1, glm::vec2 control2, glm::vec2 end) {
    Contour& c = Current();
    glm::vec2 start = c.empty() ? control1 : c.back();
    float bend = std::max(glm::length(start - 2.0f * control1 + control2),
                          glm::length(control1 - 2.0f * control2 + end));
    int steps = Whole(std::ceil(std::sqrt(3.0f * bend / (4.0f * Tolerance))), 1, 100);
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / float(steps), u = 1 - t;
        c.push_back(u * u * u * start + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end);
    }
    return *this;
}

Raster::Path& Raster::Path::ArcTo(glm::vec2 centre, float radius, float fromAngle, float toAngle) {
    Contour& c = Current();
    int steps = ArcSegments(radius, toAngle - fromAngle);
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
    if ((SignedArea(points) < 0) != hole) std::reverse(points.begin(), points.end());
    _contours.push_back(std::move(points));
    _open = false;
    return *this;
}

Raster::Path& Raster::Path::Add(const Path& other) {
    _contours.insert(_contours.end(), other._contours.begin(), other._contours.end());
    _open = false;
    return *this;
}

Raster::Path& Raster::Path::Cut(const Path& other) {
    for (const Contour& c : other._contours) AddContour(c, true);
    return *this;
}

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
    radius = std::clamp(radius, 0.0f, 0.5f * std::min(size.x, size.y));
    if (radius <= 0) return Rect(min, size);
    const glm::vec2 max = min + size;
    Path arcs;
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
    if (inner.x > 0 && inner.y > 0) frame.Cut(RoundedRect(min + glm::vec2(width), inner, radius - width));
    return frame;
}

Raster::Path Raster::Path::Circle(glm::vec2 centre, float radius) { return Ellipse(centre, {radius, radius}); }

Raster::Path Raster::Path::Ellipse(glm::vec2 centre, glm::vec2 radii) {
    int steps = std::max(8, ArcSegments(std::max(radii.x, radii.y), 2 * Pi));
    // Corners a little outside the curve, so the polygon covers the ellipse's true area.
    const float wedge = 2 * Pi / float(steps);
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
        float a = rotation + Pi * float(i) / float(points);
        float r = (i % 2 == 0) ? outerRadius : innerRadius;
        corners.push_back(centre + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return Polygon(std::move(corners));
}

Raster::Path Raster::Path::Line(glm::vec2 from, glm::vec2 to, float width) {
    const float half = 0.5f * width;
    glm::vec2 d = to - from;
    if (glm::dot(d, d) < 1e-8f) return Circle(from, half);
    const float angle = std::atan2(d.y, d.x);
    Path arcs;
    arcs.ArcTo(to, half, angle - 0.5f * Pi, angle + 0.5f * Pi);
    arcs.ArcTo(from, half, angle + 0.5f * Pi, angle + 1.5f * Pi);
    Path path;
    path.AddContour(std::move(arcs._contours.front()));
    return path;
}

Raster::Path Raster::Path::Polyline(const Contour& points, float width, bool closed) {
    Path path;
    if (points.size() == 1) return Circle(points.front(), 0.5f * width);
    for (size_t i = 0; i + 1 < points.size(); ++i) path.Add(Line(points[i], points[i + 1], width));
    if (closed && points.size() > 2) path.Add(Line(points.back(), points.front(), width));
    return path;
}

// ---- Paint ----

Raster::Paint Raster::Paint::Solid(Color32 colour, float opacity) {
    Paint p;
    p.From = p.To = colour;
    p.Opacity = opacity;
    return p;
}

Raster::Paint Raster::Paint::Linear(glm::vec2 start, Color32 from, glm::vec2 end, Color32 to) {
    Paint p;
    p.Type = Kind::Linear;
    p.Start = start;
    p.End = end;
    p.From = from;
    p.To = to;
    return p;
}

Raster::Paint Raster::Paint::Radial(glm::vec2 centre, float radius, Color32 inner, Color32 outer) {
    Paint p;
    p.Type = Kind::Radial;
    p.Start = centre;
    p.Radius = radius;
    p.From = inner;
    p.To = outer;
    return p;
}

// ---- Raster ----

Raster::Raster(Image& target, float scale) : _target(target), _scale(scale > 0 ? scale : 1.0f) {}

void Raster::Rasterize(const Path& path, glm::vec2 offset, int margin, Coverage& cov) {
    cov.W = cov.H = 0;
    if (path.Empty() || _target.Empty()) return;
    for (const Path::Contour& c : path.Contours())
        for (const glm::vec2& p : c)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
                Log::Warning("A shape with a point at no real place is not drawn.");
                return;
            }
    const glm::vec4 b = (path.Bounds() + glm::vec4(offset, offset)) * _scale;
    const int w = _target.Width(), h = _target.Height();
    const int x0 = Whole(std::floor(b.x) - float(margin + 1), -margin, w + margin);
    const int y0 = Whole(std::floor(b.y) - float(margin + 1), -margin, h + margin);
    const int x1 = Whole(std::ceil(b.z) + float(margin + 1), -margin, w + margin);
    const int y1 = Whole(std::ceil(b.w) + float(margin + 1), -margin, h + margin);
    if (x1 <= x0 || y1 <= y0) return;
    cov.X = x0;
    cov.Y = y0;
    cov.W = x1 - x0;
    cov.H = y1 - y0;
    const int stride = cov.W + 2;
    _accumulation.assign(static_cast<size_t>(stride) * cov.H, 0.0f);
    const glm::vec2 shift = offset * _scale - glm::vec2(float(x0), float(y0));
    for (const Path::Contour& c : path.Contours()) {
        for (size_t i = 0, n = c.size(); n >= 2 && i < n; ++i)
            AddEdge(_accumulation.data(), stride, cov.H, c[i] * _scale + shift, c[(i + 1) % n] * _scale + shift);
    }
    cov.Values.resize(static_cast<size_t>(cov.W) * cov.H);
    for (int y = 0; y < cov.H; ++y) {
        const float* row = _accumulation.data() + static_cast<size_t>(y) * stride;
        float* out = cov.Values.data() + static_cast<size_t>(y) * cov.W;
        float sum = 0;
        for (int x = 0; x < cov.W; ++x) {
            sum += row[x];
            out[x] = std::min(1.0f, std::abs(sum));
        }
    }
}

void Raster::FromAlpha(const Image& picture, glm::vec2 min, glm::vec2 size, int margin, Coverage& cov) {
    cov.W = cov.H = 0;
    if (picture.Empty() || size.x <= 0 || size.y <= 0 || _target.Empty()) return;
    const int w = _target.Width(), h = _target.Height();
    const int x0 = Whole(std::floor(min.x) - float(margin + 1), -margin, w + margin);
    const int y0 = Whole(std::floor(min.y) - float(margin + 1), -margin, h + margin);
    const int x1 = Whole(std::ceil(min.x + size.x) + float(margin + 1), -margin, w + margin);
    const int y1 = Whole(std::ceil(min.y + size.y) + float(margin + 1), -margin, h + margin);
    if (x1 <= x0 || y1 <= y0) return;
    cov.X = x0;
    cov.Y = y0;
    cov.W = x1 - x0;
    cov.H = y1 - y0;
    cov.Values.assign(static_cast<size_t>(cov.W) * cov.H, 0.0f);
    const int pw = picture.Width(), ph = picture.Height();
    auto alpha = [&](int x, int y) {
        return (x < 0 || y < 0 || x >= pw || y >= ph) ? 0.0f : float(picture.At(x, y).A) / 255.0f;
    };
    for (int y = 0; y < cov.H; ++y) {
        const float fy = (float(y0 + y) + 0.5f - min.y) / size.y;
        const float v = fy * float(ph) - 0.5f;
        const int vy = Whole(std::floor(v), -2, ph);
        const float ty = v - float(vy);
        if (vy < -1 || vy >= ph) continue;
        for (int x = 0; x < cov.W; ++x) {
            const float fx = (float(x0 + x) + 0.5f - min.x) / size.x;
            const float u = fx * float(pw) - 0.5f;
            const int ux = Whole(std::floor(u), -2, pw);
            if (ux < -1 || ux >= pw) continue;
            const float tx = u - float(ux);
            const float top = alpha(ux, vy) * (1 - tx) + alpha(ux + 1, vy) * tx;
            const float bottom = alpha(ux, vy + 1) * (1 - tx) + alpha(ux + 1, vy + 1) * tx;
            cov.Values[static_cast<size_t>(y) * cov.W + x] = top * (1 - ty) + bottom * ty;
        }
    }
}

void Raster::Blur(Coverage& cov, int radius) {
    if (radius <= 0 || cov.Empty()) return;
    for (int pass = 0; pass < 2; ++pass) {
        BoxRows(cov.Values, cov.W, cov.H, radius, _scratch);
        BoxColumns(cov.Values, cov.W, cov.H, radius, _scratch);
    }
}

void Raster::Composite(const Coverage& cov, const Paint& drawn) {
    if (cov.Empty() || drawn.Opacity <= 0) return;
    Paint paint = drawn;  // in pixels from here on
    paint.Start *= _scale;
    paint.End *= _scale;
    paint.Radius *= _scale;
    const int xs = std::max(cov.X, 0), xe = std::min(cov.X + cov.W, _target.Width());
    const int ys = std::max(cov.Y, 0), ye = std::min(cov.Y + cov.H, _target.Height());
    const glm::vec2 axis = paint.End - paint.Start;
    const float axisLength2 = glm::dot(axis, axis);
    const bool solid = paint.Type == Paint::Kind::Solid ||
                       (paint.Type == Paint::Kind::Linear && axisLength2 <= 0) ||
                       (paint.Type == Paint::Kind::Radial && paint.Radius <= 0);
    // Runs the blend over every covered pixel; colourAt(x, y, t0) gives the paint there.
    auto blend = [&](auto colourAt) {
        for (int y = ys; y < ye; ++y) {
            const float* row = cov.Values.data() + static_cast<size_t>(y - cov.Y) * cov.W - cov.X;
            const float* clip = _clip.empty() ? nullptr : _clip.data() + static_cast<size_t>(y) * _target.Width();
            Color32* out = &_target.At(0, y);
            for (int x = xs; x < xe; ++x) {
                float weight = row[x] * paint.Opacity;
                if (clip) weight *= clip[x];
                if (weight < MinimumWeight) continue;
                const Source& colour = colourAt(x, y);
                Over(out[x], colour.Colour, colour.A * weight);
            }
        }
    };
    if (solid) {
        const Source colour = ToSource(ToRgba(paint.From));
        blend([&](int, int) -> const Source& { return colour; });
        return;
    }
    const GradientTable table(ToRgba(paint.From), ToRgba(paint.To));
    if (paint.Type == Paint::Kind::Linear) {
        const glm::vec2 step = axis / axisLength2;
        blend([&](int x, int y) -> const Source& {
            return table.At(glm::dot(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - paint.Start, step));
        });
    } else {
        const float inverse = 1.0f / paint.Radius;
        blend([&](int x, int y) -> const Source& {
            return table.At(glm::length(glm::vec2(float(x) + 0.5f, float(y) + 0.5f) - paint.Start) * inverse);
        });
    }
}

void Raster::Fill(const Path& path, const Paint& paint) {
    Rasterize(path, {0, 0}, 0, _work);
    Composite(_work, paint);
}

void Raster::Shadow(const Path& path, glm::vec2 offset, float softness, Color32 colour) {
    const int radius = BlurRadius(softness * _scale);
    Rasterize(path, offset, 2 * radius, _work);
    Blur(_work, radius);
    Composite(_work, Paint::Solid(colour));
}

void Raster::Blit(const Image& picture, glm::vec2 drawnMin, glm::vec2 drawnSize, Color32 tint) {
    const glm::vec2 min = drawnMin * _scale, size = drawnSize * _scale;
    if (picture.Empty() || !(size.x > 0) || !(size.y > 0) || !std::isfinite(min.x + size.x + min.y + size.y)) return;
    const int xs = Whole(std::floor(min.x), 0, _target.Width());
    const int ys = Whole(std::floor(min.y), 0, _target.Height());
    const int xe = Whole(std::ceil(min.x + size.x), 0, _target.Width());
    const int ye = Whole(std::ceil(min.y + size.y), 0, _target.Height());
    const int pw = picture.Width(), ph = picture.Height();
    const Rgba tintColour = ToRgba(tint);
    // Samples premultiplied, so transparent neighbours do not darken the edges.
    auto texel = [&](int x, int y) -> Rgba {
        if (x < 0 || y < 0 || x >= pw || y >= ph) return {0, 0, 0, 0};
        const Color32& c = picture.At(x, y);
        const float a = float(c.A) / 255.0f;
        return {float(c.R) * a, float(c.G) * a, float(c.B) * a, a};
    };
    for (int y = ys; y < ye; ++y) {
        const float fy = (float(y) + 0.5f - min.y) / size.y;
        const float v = fy * float(ph) - 0.5f;
        const int vy = Whole(std::floor(v), -2, ph);
        const float ty = v - float(vy);
        const float* clip = _clip.empty() ? nullptr : _clip.data() + static_cast<size_t>(y) * _target.Width();
        for (int x = xs; x < xe; ++x) {
            const float fx = (float(x) + 0.5f - min.x) / size.x;
            const float u = fx * float(pw) - 0.5f;
            const int ux = Whole(std::floor(u), -2, pw);
            const float tx = u - float(ux);
            const Rgba a = texel(ux, vy), b = texel(ux + 1, vy), c = texel(ux, vy + 1), d = texel(ux + 1, vy + 1);
            auto mix = [&](float pa, float pb, float pc, float pd) {
                return (pa * (1 - tx) + pb * tx) * (1 - ty) + (pc * (1 - tx) + pd * tx) * ty;
            };
            const float alpha = mix(a.A, b.A, c.A, d.A);
            if (alpha <= 0) continue;
            const float weight = alpha * tintColour.A * (clip ? clip[x] : 1.0f);
            if (weight < MinimumWeight) continue;
            const Rgba colour{mix(a.R, b.R, c.R, d.R) / alpha * tintColour.R / 255.0f,
                              mix(a.G, b.G, c.G, d.G) / alpha * tintColour.G / 255.0f,
                              mix(a.B, b.B, c.B, d.B) / alpha * tintColour.B / 255.0f, 1.0f};
            Over(_target.At(x, y), ToSource(colour).Colour, weight);
        }
    }
}

glm::vec4 Raster::Text(const std::string& text, glm::vec2 centre, const TextStyle& style) {
    // In pixels from here on, within sizes a picture can use; the paint stays in drawing units
    // (Composite scales it).
    constexpr int LargestText = 1024;
    constexpr float LargestEffect = 64.0f;
    TextStyle pixels = style;
    pixels.PixelHeight = Whole(std::round(float(style.PixelHeight) * _scale), 1, LargestText);
    pixels.MaxWidth *= _scale;
    pixels.OutlineWidth = std::clamp(style.OutlineWidth * _scale, 0.0f, LargestEffect);
    pixels.ShadowSoftness = std::clamp(style.ShadowSoftness * _scale, 0.0f, LargestEffect);
    pixels.ShadowOffset = glm::clamp(style.ShadowOffset * _scale, -LargestEffect, LargestEffect);
    return DrawGlyphs(Font::Render(text, pixels.PixelHeight, style.Face), centre * _scale, pixels) / _scale;
}

glm::vec4 Raster::DrawGlyphs(const Image& glyphs, glm::vec2 centre, const TextStyle& style) {
    if (glyphs.Empty()) return {0, 0, 0, 0};
    int left = glyphs.Width(), top = glyphs.Height(), right = -1, bottom = -1;
    for (int y = 0; y < glyphs.Height(); ++y)
        for (int x = 0; x < glyphs.Width(); ++x)
            if (glyphs.At(x, y).A > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {0, 0, 0, 0};
    const glm::vec2 ink{float(right + 1 - left), float(bottom + 1 - top)};
    float scale = 1.0f;
    if (style.MaxWidth > 0 && ink.x > style.MaxWidth) scale = style.MaxWidth / ink.x;
    const glm::vec2 inkCentre{0.5f * float(left + right + 1), 0.5f * float(top + bottom + 1)};
    const glm::vec2 size = glm::vec2(glyphs.Width(), glyphs.Height()) * scale;
    const glm::vec2 min = centre - inkCentre * scale;

    const int outline = static_cast<int>(std::ceil(style.OutlineWidth));
    const int blur = BlurRadius(style.ShadowSoftness);
    Coverage shape;
    FromAlpha(glyphs, min, size, outline + 2 * blur + 1, shape);
    if (shape.Empty()) return {0, 0, 0, 0};

    // The outline is the glyphs stamped around a circle (and half way in), keeping the strongest.
    Coverage thick = shape;
    if (style.OutlineWidth > 0) {
        std::vector<glm::ivec2> stamps;
        for (float r : {style.OutlineWidth, 0.5f * style.OutlineWidth}) {
            const int count = std::max(8, static_cast<int>(std::ceil(2 * Pi * r / 1.5f)));
            for (int i = 0; i < count; ++i) {
                const float a = 2 * Pi * float(i) / float(count);
                glm::ivec2 s{static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(r * std::sin(a)))};
                if (std::find(stamps.begin(), stamps.end(), s) == stamps.end()) stamps.push_back(s);
            }
        }
        for (const glm::ivec2& s : stamps)
            for (int y = std::max(0, -s.y); y < std::min(shape.H, shape.H - s.y); ++y) {
                const float* src = shape.Values.data() + static_cast<size_t>(y + s.y) * shape.W;
                float* dst = thick.Values.data() + static_cast<size_t>(y) * shape.W;
                for (int x = std::max(0, -s.x); x < std::min(shape.W, shape.W - s.x); ++x)
                    dst[x] = std::max(dst[x], src[x + s.x]);
            }
    }
    if (style.ShadowColour.A > 0) {
        Coverage shadow = thick;
        shadow.X += static_cast<int>(std::lround(style.ShadowOffset.x));
        shadow.Y += static_cast<int>(std::lround(style.ShadowOffset.y));
        Blur(shadow, blur);
        Composite(shadow, Paint::Solid(style.ShadowColour));
    }
    if (style.OutlineWidth > 0) Composite(thick, Paint::Solid(style.OutlineColour));
    Composite(shape, style.Fill);
    const glm::vec2 half = 0.5f * ink * scale;
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

void Raster::SetClip(const Path& path) {
    Coverage& cov = _work;
    Rasterize(path, {0, 0}, 0, cov);
    const int w = _target.Width(), h = _target.Height();
    std::vector<float> clip(static_cast<size_t>(w) * h, 0.0f);
    for (int y = std::max(cov.Y, 0); y < std::min(cov.Y + cov.H, h); ++y)
        for (int x = std::max(cov.X, 0); x < std::min(cov.X + cov.W, w); ++x) {
            float v = cov.Values[static_cast<size_t>(y - cov.Y) * cov.W + (x - cov.X)];
            clip[static_cast<size_t>(y) * w + x] = _clip.empty() ? v : v * _clip[static_cast<size_t>(y) * w + x];
        }
    _clip = std::move(clip);
}

void Raster::ClearClip() { _clip.clear(); }

}  // namespace engine
