/*
 * Lets Cairo draw on a picture with straight alpha through a premultiplied copy. Draw narrows the
 * wanted rectangle to the clip, Load brings over what changed in the picture, the callback draws,
 * and Store takes back what the drawing changed. Load and Store must see the same rectangle,
 * because Store compares against the rows of _before that Load has just written. _held carries
 * over between steps and records which straight colours the surface stands for.
 */
#include "engine/render/RasterCanvas.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

namespace {

// x * a / 255, rounded, for bytes.
inline uint32_t Times(uint32_t x, uint32_t a) {
    // Adding t / 256 back in turns the division by 256 into a rounded one by 255: 200 * 128 gives
    // t = 25728, then (25728 + 100) >> 8 = 100.
    const uint32_t t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Packs a colour as a Cairo ARGB32 word, alpha in the top byte: {200, 100, 0, 128} becomes
// 0x80643200.
inline uint32_t Premultiplied(Color32 c) {
    const uint32_t a = c.A;
    if (a == 255) return 0xFF000000u | uint32_t(c.R) << 16 | uint32_t(c.G) << 8 | c.B;
    return a << 24 | Times(c.R, a) << 16 | Times(c.G, a) << 8 | Times(c.B, a);
}

// 255 / a in 16.16 fixed point, so that undoing premultiplication needs no division.
struct Reciprocals {
    uint32_t Of[256];
    constexpr Reciprocals() : Of() {
        // Entry 0 stays 0, so a clear pixel needs no special case. The largest product in
        // Straight, 255 * Of[1], still fits 32 bits.
        for (uint32_t a = 1; a < 256; ++a) Of[a] = (255u * 65536u + a / 2) / a;
    }
};
constexpr Reciprocals Inverse;

// The way back loses precision at partial alpha: 200 at alpha 128 is stored as 100 and returns as
// 199. The cap at 255 matters when a channel exceeds its alpha, where the byte cast would wrap.
inline Color32 Straight(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255) return {uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), 255};
    const uint32_t inverse = Inverse.Of[a];  // 0 for a clear pixel
    auto channel = [inverse](uint32_t v) { return static_cast<uint8_t>(std::min<uint32_t>(255, (v * inverse + 32768) >> 16)); };
    return {channel(p >> 16 & 0xFF), channel(p >> 8 & 0xFF), channel(p & 0xFF), static_cast<uint8_t>(a)};
}

}  // namespace

// _held starts as clear pixels because a new surface is clear too, so the first Load converts just
// the pixels that differ from that. _before starts uninitialised; Load fills the rows Store reads.
RasterCanvas::RasterCanvas(Image& target)
    : _target(target),
      _held(static_cast<size_t>(target.Width()) * target.Height(), Color32{0, 0, 0, 0}),
      _before(new uint32_t[static_cast<size_t>(target.Width()) * target.Height()]) {
    _surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, target.Width(), target.Height());
    _context = cairo_create(_surface);
    // A context made on a failed surface carries that failure, so this one check covers both
    // calls.
    if (cairo_status(_context) != CAIRO_STATUS_SUCCESS)
        Log::Error(std::string("No drawing surface for a picture: ") + cairo_status_to_string(cairo_status(_context)));
}

RasterCanvas::~RasterCanvas() {
    cairo_destroy(_context);
    cairo_surface_destroy(_surface);
}

// The alpha of the tint is ignored here. On failure the surface comes back in its error state and
// still has to be destroyed.
cairo_surface_t* RasterCanvas::SurfaceOf(const Image& picture, Color32 tint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.Width(), picture.Height());
    unsigned char* data = cairo_image_surface_get_data(surface);
    if (!data) return surface;
    const int stride = cairo_image_surface_get_stride(surface);
    const bool tinted = tint.R != 255 || tint.G != 255 || tint.B != 255;
    for (int y = 0; y < picture.Height(); ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        const Color32* source = &picture.At(0, y);
        for (int x = 0; x < picture.Width(); ++x) {
            Color32 c = source[x];
            if (tinted) c = {uint8_t(Times(c.R, tint.R)), uint8_t(Times(c.G, tint.G)), uint8_t(Times(c.B, tint.B)), c.A};
            row[x] = Premultiplied(c);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// The clip extents are a bounding box in the context's own coordinates, which match pixels as long
// as no transform stays on the context between steps.
PixelRect RasterCanvas::Reachable(const PixelRect& pixels) {
    double x0, y0, x1, y1;
    cairo_clip_extents(_context, &x0, &y0, &x1, &y1);
    return pixels.Within(PixelRect::Around(float(x0), float(y0), float(x1), float(y1), Bounds()));
}

void RasterCanvas::Draw(const PixelRect& wanted, const std::function<void(cairo_t*)>& draw) {
    // Cairo errors stick to the context, so after one failure later steps leave the picture alone.
    if (cairo_status(_context) != CAIRO_STATUS_SUCCESS) return;
    const PixelRect pixels = Reachable(wanted);
    if (pixels.Empty()) return;
    Load(pixels);
    cairo_save(_context);
    cairo_rectangle(_context, pixels.X0, pixels.Y0, pixels.Width(), pixels.Height());
    cairo_clip(_context);
    cairo_new_path(_context);
    draw(_context);
    cairo_restore(_context);
    // cairo_restore does not bring back the path, so an outline left by the callback would
    // otherwise join the next step's clip rectangle.
    cairo_new_path(_context);
    Store(pixels);
    if (cairo_status(_context) != CAIRO_STATUS_SUCCESS)
        Log::Error(std::string("Drawing into a picture failed: ") + cairo_status_to_string(cairo_status(_context)));
}

void RasterCanvas::Load(const PixelRect& pixels) {
    cairo_surface_flush(_surface);
    unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    const size_t width = static_cast<size_t>(pixels.Width());
    for (int y = pixels.Y0; y < pixels.Y1; ++y) {
        uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride) + pixels.X0;
        const size_t first = static_cast<size_t>(y) * _target.Width() + pixels.X0;
        const Color32* source = &_target.At(pixels.X0, y);
        Color32* held = &_held[first];
        if (std::memcmp(source, held, width * sizeof(Color32)) != 0)
            for (size_t x = 0; x < width; ++x)
                if (std::bit_cast<uint32_t>(source[x]) != std::bit_cast<uint32_t>(held[x])) {
                    held[x] = source[x];
                    row[x] = Premultiplied(source[x]);
                }
        // Taken after the picture's changes are in, so Store sees the callback's work alone. Taken
        // earlier, pixels merely brought over would go back rounded.
        std::memcpy(&_before[first], row, width * sizeof(uint32_t));
    }
    cairo_surface_mark_dirty_rectangle(_surface, pixels.X0, pixels.Y0, pixels.Width(), pixels.Height());
}

void RasterCanvas::Store(const PixelRect& pixels) {
    cairo_surface_flush(_surface);
    const unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    const size_t width = static_cast<size_t>(pixels.Width());
    for (int y = pixels.Y0; y < pixels.Y1; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride) + pixels.X0;
        const size_t first = static_cast<size_t>(y) * _target.Width() + pixels.X0;
        const uint32_t* before = &_before[first];
        if (std::memcmp(row, before, width * sizeof(uint32_t)) == 0) continue;
        Color32* out = &_target.At(pixels.X0, y);
        Color32* held = &_held[first];
        // _held changes along with the picture, so the next Load does not mistake Cairo's own
        // result for an outside edit.
        for (size_t x = 0; x < width; ++x)
            if (row[x] != before[x]) out[x] = held[x] = Straight(row[x]);
    }
}

}  // namespace engine
