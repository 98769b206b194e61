/*
 * Draws outlines, soft shadows, pictures and text into an image through Cairo. A single scale
 * turns drawing units into pixels. The drawing methods turn away input they cannot use, work out
 * the pixels they may touch, and give RasterCanvas::Draw a callback that lays shape and paint.
 * Closed outlines are first cut to a box somewhat larger than those pixels. Shadows and glyphs are
 * shaped in a RasterMask and coloured through it afterwards. The canvas is made on first use and
 * then kept, and a clip set on its context stays until ClearClip.
 */
#include "engine/render/Raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <cairo.h>

#include "engine/platform/Log.h"
#include "engine/render/PixelRect.h"
#include "engine/render/RasterCanvas.h"
#include "engine/render/RasterMask.h"

namespace engine {

namespace {

using Contour = Raster::Path::Contour;
using Point = glm::dvec2;

constexpr float Pi = std::numbers::pi_v<float>;
// Used both for Cairo's own limit and for the reach in StrokeContours; if they differed, long
// miter tips could be cut off at the edge of the drawn rectangle.
constexpr double MiterLimit = 10;
// Pixels beyond the picture where an open line stops being drawn: Cairo's fixed point reaches
// about twice as far.
constexpr int FarAway = 1 << 22;

bool Finite(const std::vector<Contour>& contours) {
    for (const Contour& c : contours)
        for (const glm::vec2& p : c)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    return true;
}

// Points drawn from drawing units into pixels.
std::vector<Point> InPixels(const Contour& contour, float scale, glm::vec2 shift) {
    std::vector<Point> points;
    points.reserve(contour.size());
    for (const glm::vec2& p : contour) points.push_back(Point(p) * double(scale) + Point(shift));
    return points;
}

// A NaN would pass as inside, because each comparison with it is false, so Finite has to be
// checked before.
bool Inside(const std::vector<Point>& points, const PixelRect& box) {
    for (const Point& p : points)
        if (p.x < box.X0 || p.x > box.X1 || p.y < box.Y0 || p.y > box.Y1) return false;
    return true;
}

// The part of a closed outline on one side of the line `axis` = limit.
std::vector<Point> CutAt(const std::vector<Point>& points, int axis, double limit, bool keepBelow) {
    std::vector<Point> kept;
    auto in = [&](const Point& p) { return keepBelow ? p[axis] <= limit : p[axis] >= limit; };
    for (size_t i = 0, n = points.size(); i < n; ++i) {
        const Point& a = points[i];
        const Point& b = points[(i + 1) % n];
        if (in(a)) kept.push_back(a);
        // An edge that changes sides adds its crossing: from -10 to 30 with the limit at 0, a
        // quarter of the way along. The two ends differ on this axis, so the division is never by
        // zero.
        if (in(a) != in(b)) {
            Point crossing = a + (b - a) * ((limit - a[axis]) / (b[axis] - a[axis]));
            // Set exactly, as rounding could leave the point a hair beyond the limit.
            crossing[axis] = limit;
            kept.push_back(crossing);
        }
    }
    return kept;
}

// Cairo holds coordinates in fixed point, which far-away points would overflow, so a closed
// outline reaching outside the box is cut to it first: inside the box nothing changes.
std::vector<Point> CutTo(std::vector<Point> points, const PixelRect& box) {
    if (Inside(points, box)) return points;
    // Each cut works on the result of the one before. An outline that leaves the box and returns
    // stays one contour, joined along the box's edge, which is why callers pass a box lying
    // outside the pixels they draw.
    points = CutAt(points, 0, box.X0, false);
    points = CutAt(points, 0, box.X1, true);
    points = CutAt(points, 1, box.Y0, false);
    return CutAt(points, 1, box.Y1, true);
}

void AddOutlines(cairo_t* context, const std::vector<Contour>& contours, float scale, glm::vec2 shift,
                 const PixelRect& box) {
    // All contours go into one path, so Cairo's fill rule weighs them together and one can cut a
    // hole in another.
    for (const Contour& contour : contours) {
        const std::vector<Point> points = CutTo(InPixels(contour, scale, shift), box);
        if (points.size() < 2) continue;
        cairo_move_to(context, points[0].x, points[0].y);
        for (size_t i = 1; i < points.size(); ++i) cairo_line_to(context, points[i].x, points[i].y);
        cairo_close_path(context);
    }
}

// A gradient fades through premultiplied colour, so a fade to transparent keeps its hue; Cairo
// mixes the stops' straight colours, which agrees where both ends are equally opaque. Otherwise
// stops along the way follow the premultiplied mix.
void AddStops(cairo_pattern_t* pattern, Color32 from, Color32 to, float opacity) {
    const glm::dvec4 a{from.R, from.G, from.B, from.A}, b{to.R, to.G, to.B, to.A};
    const int steps = from.A == to.A ? 1 : 16;
    for (int i = 0; i <= steps; ++i) {
        const double t = double(i) / steps;
        const double alpha = a.a + (b.a - a.a) * t;
        glm::dvec3 colour = a.a > 0 ? glm::dvec3(a) : glm::dvec3(b);  // a clear end takes the other's colour
        // Halfway from opaque red to fully clear blue, alpha is 127.5 and the blue weighs nothing,
        // so the stop is still pure red at half strength. The check avoids dividing by zero at a
        // clear end.
        if (alpha > 0) colour = (glm::dvec3(a) * a.a * (1 - t) + glm::dvec3(b) * b.a * t) / alpha;
        cairo_pattern_add_color_stop_rgba(pattern, t, colour.r / 255, colour.g / 255, colour.b / 255,
                                          alpha / 255 * opacity);
    }
}

// The paint as the context's source, its positions turned into pixels.
void SetPaint(cairo_t* context, const Raster::Paint& paint, float scale) {
    using Kind = Raster::Paint::Kind;
    const float opacity = std::clamp(paint.Opacity, 0.0f, 1.0f);
    const Point start = Point(paint.Start) * double(scale), end = Point(paint.End) * double(scale);
    const double radius = double(paint.Radius) * scale;
    cairo_pattern_t* pattern = nullptr;
    if (paint.Type == Kind::Linear && glm::length(end - start) > 0 && std::isfinite(glm::length(end - start)))
        pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
    else if (paint.Type == Kind::Radial && radius > 0 && std::isfinite(radius + start.x + start.y))
        pattern = cairo_pattern_create_radial(start.x, start.y, 0, start.x, start.y, radius);
    // Solid paints arrive here, and so do gradients whose ends coincide, whose radius is not
    // positive or whose geometry is not finite: they are laid in the From colour alone.
    if (!pattern) {
        const Color32 c = paint.From;
        cairo_set_source_rgba(context, c.R / 255.0, c.G / 255.0, c.B / 255.0, c.A / 255.0 * opacity);
        return;
    }
    AddStops(pattern, paint.From, paint.To, opacity);
    // Beyond its ends a gradient goes on in its end colours; Cairo's default for gradients is set
    // here explicitly.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_source(context, pattern);
    // The context holds its own reference, so this one can be given up at once.
    cairo_pattern_destroy(pattern);
}

void SetColour(cairo_t* context, Color32 c) {
    cairo_set_source_rgba(context, c.R / 255.0, c.G / 255.0, c.B / 255.0, c.A / 255.0);
}

// Pixels the contours' points touch, given how far the drawing reaches beyond them.
PixelRect Around(const std::vector<Contour>& contours, float scale, glm::vec2 shift, float reach, const PixelRect& limit) {
    // With no points at all these stay infinite, and PixelRect::Around turns that into an empty
    // rectangle.
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const Contour& c : contours)
        for (const glm::vec2& p : c) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    low = low * scale + shift - reach;
    high = high * scale + shift + reach;
    return PixelRect::Around(low.x, low.y, high.x, high.y, limit);
}

// A softness of 10 pixels gives a radius of 8; NaN or a negative value gives 0, which means no
// blur. Callers leave room for twice this radius around the shape.
int BlurRadius(float softness) { return WholeWithin(std::round(softness * 0.8f), 0, 128); }

cairo_line_join_t CairoJoin(Raster::StrokeStyle::Join join) {
    switch (join) {
        case Raster::StrokeStyle::Join::Miter: return CAIRO_LINE_JOIN_MITER;
        case Raster::StrokeStyle::Join::Bevel: return CAIRO_LINE_JOIN_BEVEL;
        default: return CAIRO_LINE_JOIN_ROUND;
    }
}

cairo_line_cap_t CairoCap(Raster::StrokeStyle::Cap cap) {
    switch (cap) {
        case Raster::StrokeStyle::Cap::Butt: return CAIRO_LINE_CAP_BUTT;
        case Raster::StrokeStyle::Cap::Square: return CAIRO_LINE_CAP_SQUARE;
        default: return CAIRO_LINE_CAP_ROUND;
    }
}

// Dash lengths in pixels; empty (a solid line) when they are no pattern Cairo can walk.
std::vector<double> DashesInPixels(const std::vector<float>& dashes, float scale) {
    std::vector<double> pixels;
    double total = 0;
    for (float d : dashes) {
        // A negative length or an all-zero pattern would put the Cairo context into an error
        // state, after which it draws nothing more. A single zero among positive lengths is
        // accepted, and the test is written so that NaN fails it too.
        if (!(d >= 0) || !std::isfinite(d)) {
            Log::Warning("A dash pattern with a negative or no real length is drawn as a solid line.");
            return {};
        }
        pixels.push_back(double(d) * scale);
        total += pixels.back();
    }
    if (!pixels.empty() && !(total > 0)) {
        Log::Warning("A dash pattern of no length is drawn as a solid line.");
        return {};
    }
    return pixels;
}

}  // namespace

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
    // Start serves as the centre and From as the inner colour, as the radial branch of SetPaint
    // expects.
    p.Start = centre;
    p.Radius = radius;
    p.From = inner;
    p.To = outer;
    return p;
}

// ---- Raster ----

Raster::Raster(Image& target, float scale) : _target(target), _scale(scale > 0 ? scale : 1.0f) {}

Raster::~Raster() = default;

// Made on the first call that needs it, so a raster without a canvas has no clip either; ClearClip
// relies on this.
RasterCanvas& Raster::Canvas() {
    if (!_canvas) _canvas = std::make_unique<RasterCanvas>(_target);
    return *_canvas;
}

// No contours or an empty target is a quiet no; only a coordinate that is not finite is logged.
bool Raster::Drawable(const std::vector<Path::Contour>& contours) const {
    if (contours.empty() || _target.Empty()) return false;
    if (Finite(contours)) return true;
    Log::Warning("A shape with a point at no real place is not drawn.");
    return false;
}

void Raster::Fill(const Path& path, const Paint& paint) {
    // Written as a negated comparison so that a NaN opacity is refused as well.
    if (!Drawable(path.Contours()) || !(paint.Opacity > 0)) return;
    RasterCanvas& canvas = Canvas();
    const PixelRect pixels = Around(path.Contours(), _scale, {0, 0}, 0, canvas.Bounds());
    canvas.Draw(pixels, [&](cairo_t* context) {
        // Two pixels of room keep the cut edges, and their antialiasing, off the pixels being
        // drawn.
        AddOutlines(context, path.Contours(), _scale, {0, 0}, pixels.Grown(2));
        SetPaint(context, paint, _scale);
        cairo_fill(context);
    });
}

void Raster::Stroke(const Path& path, const StrokeStyle& style, const Paint& paint) {
    StrokeContours(path.Contours(), true, style, paint);
}

void Raster::Stroke(const Path::Contour& points, const StrokeStyle& style, const Paint& paint) {
    StrokeContours({points}, false, style, paint);
}

// Closed outlines are cut to a box like filled ones, while open lines are drawn whole or refused.
// The reach decides which pixels are touched: a width of 4 pixels gives 21 with miter joins and 4
// otherwise, where the factor 1.5 covers a square cap's corner, about 1.41 half widths away.
void Raster::StrokeContours(const std::vector<Path::Contour>& contours, bool closed, const StrokeStyle& style,
                            const Paint& paint) {
    const float width = style.Width * _scale;
    if (!Drawable(contours) || !(paint.Opacity > 0) || !(width > 0) || !std::isfinite(width)) return;
    // How far the line reaches beyond its points: half its width, a miter up to its limit.
    const float reach = 0.5f * width * float(style.Joins == StrokeStyle::Join::Miter ? MiterLimit : 1.5) + 1;
    RasterCanvas& canvas = Canvas();
    const PixelRect pixels = Around(contours, _scale, {0, 0}, reach, canvas.Bounds());
    // Cutting adds edges along the box, and these are stroked too. Growing by the full reach keeps
    // their ink out of the drawn pixels.
    const PixelRect safe = pixels.Grown(WholeWithin(reach, 0, 1 << 20) + 2);
    std::vector<std::vector<Point>> lines;
    for (const Contour& contour : contours) {
        std::vector<Point> points = InPixels(contour, _scale, {0, 0});
        // CutAt treats its points as a closed ring and would add edges to an open line, so a line
        // too far out for Cairo is given up instead, along with the rest of the call.
        if (!closed && !Inside(points, canvas.Bounds().Grown(FarAway))) {
            Log::Warning("A line with a point far outside its picture is not drawn.");
            return;
        }
        // An outline is cut along a box out of reach of the drawn pixels.
        lines.push_back(closed ? CutTo(std::move(points), safe) : std::move(points));
    }
    const std::vector<double> dashes = DashesInPixels(style.Dashes, _scale);
    canvas.Draw(pixels, [&](cairo_t* context) {
        for (const std::vector<Point>& points : lines) {
            if (points.empty()) continue;
            cairo_move_to(context, points[0].x, points[0].y);
            for (size_t i = 1; i < points.size(); ++i) cairo_line_to(context, points[i].x, points[i].y);
            // A lone point gets a line to itself, which Cairo draws as a dot when the caps are
            // round.
            if (points.size() == 1) cairo_line_to(context, points[0].x, points[0].y);
            if (closed) cairo_close_path(context);
        }
        cairo_set_line_width(context, width);
        cairo_set_line_join(context, CairoJoin(style.Joins));
        cairo_set_line_cap(context, CairoCap(style.Ends));
        cairo_set_miter_limit(context, MiterLimit);
        cairo_set_dash(context, dashes.data(), int(dashes.size()), 0);
        SetPaint(context, paint, _scale);
        cairo_stroke(context);
    });
}

// Lays only the blurred shape, moved by the offset; the path itself needs its own Fill afterwards
// to lie on top.
void Raster::Shadow(const Path& path, glm::vec2 offset, float softness, Color32 colour) {
    if (!Drawable(path.Contours()) || colour.A == 0) return;
    const int radius = BlurRadius(softness * _scale);
    const glm::vec2 shift = offset * _scale;
    RasterCanvas& canvas = Canvas();
    const PixelRect pixels = canvas.Reachable(Around(path.Contours(), _scale, shift, float(2 * radius), canvas.Bounds()));
    if (pixels.Empty()) return;
    // The shape blurs into the drawn pixels from up to twice the radius away.
    RasterMask mask(Around(path.Contours(), _scale, shift, float(2 * radius + 1), pixels.Grown(2 * radius)));
    // The order matters: the outline is filled into the mask, the mask blurred, and only then is
    // the colour laid through it.
    cairo_t* shape = mask.Begin();
    AddOutlines(shape, path.Contours(), _scale, shift, mask.Area().Grown(2));
    cairo_fill(shape);
    mask.Blur(radius);
    canvas.Draw(pixels, [&](cairo_t* context) {
        SetColour(context, colour);
        mask.Apply(context);
    });
}

void Raster::Blit(const Image& picture, glm::vec2 drawnMin, glm::vec2 drawnSize, Color32 tint) {
    const glm::vec2 min = drawnMin * _scale, size = drawnSize * _scale;
    if (picture.Empty() || _target.Empty() || tint.A == 0 || !(size.x > 0) || !(size.y > 0)) return;
    // Pattern space is the picture's pixels.
    const double sx = picture.Width() / double(size.x), sy = picture.Height() / double(size.y);
    if (!std::isfinite(sx * sy + min.x + min.y)) return;
    RasterCanvas& canvas = Canvas();
    const PixelRect pixels = PixelRect::Around(min.x, min.y, min.x + size.x, min.y + size.y, canvas.Bounds());
    if (pixels.Empty()) return;
    // Made only after the early returns, because this method owns the surface and must destroy it
    // once the drawing is done.
    cairo_surface_t* source = RasterCanvas::SurfaceOf(picture, tint);
    canvas.Draw(pixels, [&](cairo_t* context) {
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
        cairo_matrix_t matrix;
        // The matrix leads from target pixels back to picture pixels. A picture 64 wide drawn 128
        // wide has sx 0.5, so a pixel 20 to the right of min.x reads column 10: the shift applies
        // first, then the scale.
        cairo_matrix_init_scale(&matrix, sx, sy);
        cairo_matrix_translate(&matrix, -min.x, -min.y);
        cairo_pattern_set_matrix(pattern, &matrix);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_set_source(context, pattern);
        cairo_paint_with_alpha(context, tint.A / 255.0);
        cairo_pattern_destroy(pattern);
    });
    cairo_surface_destroy(source);
}

glm::vec4 Raster::Text(const std::string& text, glm::vec2 centre, const TextStyle& style) {
    // In pixels from here on, within sizes a picture can use; the paint stays in drawing units
    // (it is turned into pixels as it is laid).
    constexpr int LargestText = 1024;
    constexpr float LargestEffect = 64.0f;
    if (_target.Empty()) return {0, 0, 0, 0};
    TextStyle pixels = style;
    // The glyphs are rendered at their final size rather than enlarged later: a height of 40 at
    // scale 2 is rendered at 80.
    pixels.PixelHeight = WholeWithin(std::round(float(style.PixelHeight) * _scale), 1, LargestText);
    pixels.MaxWidth *= _scale;
    pixels.OutlineWidth = std::clamp(style.OutlineWidth * _scale, 0.0f, LargestEffect);
    pixels.ShadowSoftness = std::clamp(style.ShadowSoftness * _scale, 0.0f, LargestEffect);
    pixels.ShadowOffset = glm::clamp(style.ShadowOffset * _scale, -LargestEffect, LargestEffect);
    // DrawGlyphs works in pixels throughout, so its box is divided by the scale to return drawing
    // units.
    return DrawGlyphs(Font::Render(text, pixels.PixelHeight, style.Face), centre * _scale, pixels) / _scale;
}

// Centres the visible ink, not the glyph image with its blank borders, then lays shadow, outline
// and fill in that order so each covers the one before. The returned box is that of the ink alone,
// without outline or shadow.
glm::vec4 Raster::DrawGlyphs(const Image& glyphs, glm::vec2 centre, const TextStyle& style) {
    if (glyphs.Empty() || !std::isfinite(centre.x + centre.y)) return {0, 0, 0, 0};
    int left = glyphs.Width(), top = glyphs.Height(), right = -1, bottom = -1;
    for (int y = 0; y < glyphs.Height(); ++y)
        for (int x = 0; x < glyphs.Width(); ++x)
            if (glyphs.At(x, y).A > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Still -1 when no pixel had any alpha, as for a text of spaces.
    if (right < 0) return {0, 0, 0, 0};
    const glm::vec2 ink{float(right + 1 - left), float(bottom + 1 - top)};
    float scale = 1.0f;
    // Text is only ever shrunk: ink 200 wide with a MaxWidth of 100 is halved, while narrower ink
    // keeps its size.
    if (style.MaxWidth > 0 && ink.x > style.MaxWidth) scale = style.MaxWidth / ink.x;
    const glm::vec2 inkCentre{0.5f * float(left + right + 1), 0.5f * float(top + bottom + 1)};
    const glm::vec2 size = glm::vec2(glyphs.Width(), glyphs.Height()) * scale;
    // Ink in columns 10 to 29 has its centre at 20; at scale 0.5 and a centre of 100, the image
    // starts at 90.
    const glm::vec2 min = centre - inkCentre * scale;

    const int outline = static_cast<int>(std::ceil(style.OutlineWidth));
    const int blur = BlurRadius(style.ShadowSoftness);
    // An outline of 2.5 rounds up to 3, and with a blur of 4 the margin is 12. The mask may also
    // extend this far past the picture, so glyphs just outside can still reach in.
    const int margin = outline + 2 * blur + 1;
    RasterCanvas& canvas = Canvas();
    RasterMask shape(PixelRect::Around(min.x - float(margin + 1), min.y - float(margin + 1), min.x + size.x + float(margin + 1),
                                       min.y + size.y + float(margin + 1), canvas.Bounds().Grown(margin)));
    if (shape.Area().Empty()) return {0, 0, 0, 0};
    shape.Stamp(glyphs, min, size);

    // The outline is the glyphs stamped around a circle (and half way in), keeping the strongest.
    RasterMask thick = shape;
    if (style.OutlineWidth > 0) {
        std::vector<glm::ivec2> stamps;
        for (float r : {style.OutlineWidth, 0.5f * style.OutlineWidth}) {
            // Stamps lie about 1.5 pixels apart around the ring, with at least 8 of them: a radius
            // of 4 gives 17.
            const int count = std::max(8, static_cast<int>(std::ceil(2 * Pi * r / 1.5f)));
            for (int i = 0; i < count; ++i) {
                const float a = 2 * Pi * float(i) / float(count);
                glm::ivec2 s{static_cast<int>(std::lround(r * std::cos(a))), static_cast<int>(std::lround(r * std::sin(a)))};
                // On small rings several angles round to the same pixel; a repeated stamp would
                // add work and no ink.
                if (std::find(stamps.begin(), stamps.end(), s) == stamps.end()) stamps.push_back(s);
            }
        }
        thick.Spread(stamps);
    }
    auto lay = [&](const RasterMask& mask, auto setSource) {
        canvas.Draw(mask.Area(), [&](cairo_t* context) {
            setSource(context);
            mask.Apply(context);
        });
    };
    if (style.ShadowColour.A > 0) {
        // Copied from the thickened glyphs, so the shadow includes the outline; without an
        // outline, the copy is of the bare glyphs.
        RasterMask shadow = thick;
        shadow.Move({static_cast<int>(std::lround(style.ShadowOffset.x)), static_cast<int>(std::lround(style.ShadowOffset.y))});
        shadow.Blur(blur);
        lay(shadow, [&](cairo_t* context) { SetColour(context, style.ShadowColour); });
    }
    if (style.OutlineWidth > 0) lay(thick, [&](cairo_t* context) { SetColour(context, style.OutlineColour); });
    lay(shape, [&](cairo_t* context) { SetPaint(context, style.Fill, _scale); });
    const glm::vec2 half = 0.5f * ink * scale;
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

void Raster::SetClip(const Path& path) {
    if (_target.Empty()) return;
    cairo_t* context = Canvas().Context();
    cairo_new_path(context);
    if (Finite(path.Contours()))
        AddOutlines(context, path.Contours(), _scale, {0, 0}, Canvas().Bounds().Grown(2));
    else
        Log::Warning("A clip with a point at no real place lets nothing through.");
    // Cairo intersects this with the clip already in place, so repeated calls can only narrow it.
    // An empty path clips everything away, which is also what a path without contours does.
    cairo_clip(context);
}

void Raster::ClearClip() {
    if (_canvas) cairo_reset_clip(_canvas->Context());
}

}  // namespace engine
