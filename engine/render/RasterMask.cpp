/*
 * Builds coverage on an alpha-only Cairo surface whose first pixel stands for the top-left corner
 * of _area. Coverage comes in by drawing on the context from Begin or through Stamp; Blur and
 * Spread then rework the bytes directly, and Apply uses the result as a mask. Begin opens the
 * context on demand, while Stamp, Blur, Spread and Move close it, so a context pointer must not be
 * kept across those calls.
 */
#include "engine/render/RasterMask.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Box blur of every row, with zeros beyond the ends.
void BoxRows(std::vector<float>& values, int width, int height, int radius, std::vector<float>& line) {
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    line.resize(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        float* row = values.data() + static_cast<size_t>(y) * width;
        // The row is overwritten in place, yet the sliding sum must subtract the old values behind
        // it, so it reads from a copy.
        std::copy(row, row + width, line.begin());
        float sum = 0;
        // Starts with the window of pixel 0 minus its rightmost value, which the loop adds first.
        // With radius 1, the row 3, 0, 0 becomes 1, 1, 0; the share that falls off the left end is
        // lost.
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
    // One running sum per column, all moved down together as a row enters and another leaves the
    // window.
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
        // Float rounding can leave a sum slightly below zero once its window has emptied.
        for (int x = 0; x < width; ++x) out[x] = std::max(0.0f, sum[x] * scale);
    }
}

}  // namespace

RasterMask::RasterMask(const PixelRect& area) : _area(area) {
    // Cairo refuses negative sizes, so an inverted area becomes an empty surface.
    _surface = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(0, area.Width()), std::max(0, area.Height()));
}

// Equal format and width give both surfaces the same stride, so the rows can be copied in one
// block. An open context is not carried over.
RasterMask::RasterMask(const RasterMask& other) : RasterMask(other._area) {
    cairo_surface_flush(other._surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    std::memcpy(cairo_image_surface_get_data(_surface), cairo_image_surface_get_data(other._surface),
                static_cast<size_t>(stride) * std::max(0, _area.Height()));
    cairo_surface_mark_dirty(_surface);
}

RasterMask::~RasterMask() {
    End();
    cairo_surface_destroy(_surface);
}

cairo_t* RasterMask::Begin() {
    if (!_context) {
        _context = cairo_create(_surface);
        // Shifts picture pixels to surface pixels: with an area starting at (10, 20), drawing at
        // (10, 20) lands on (0, 0).
        cairo_translate(_context, -_area.X0, -_area.Y0);
    }
    return _context;
}

void RasterMask::End() {
    if (!_context) return;
    cairo_destroy(_context);
    _context = nullptr;
    cairo_surface_flush(_surface);
}

// Each pass spreads coverage by the radius, so two passes reach twice as far: radius 3 needs 6
// pixels of margin around the shape, or the fade is cut off at the edge of the area.
void RasterMask::Blur(int radius) {
    End();
    const int w = _area.Width(), h = _area.Height();
    if (radius <= 0 || w <= 0 || h <= 0) return;
    unsigned char* data = cairo_image_surface_get_data(_surface);
    // Rows may be padded, so bytes are addressed by stride and not by width.
    const int stride = cairo_image_surface_get_stride(_surface);
    std::vector<float> values(static_cast<size_t>(w) * h), scratch;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) values[static_cast<size_t>(y) * w + x] = data[static_cast<size_t>(y) * stride + x];
    for (int pass = 0; pass < 2; ++pass) {
        BoxRows(values, w, h, radius, scratch);
        BoxColumns(values, w, h, radius, scratch);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[static_cast<size_t>(y) * stride + x] =
                static_cast<unsigned char>(std::min(255.0f, values[static_cast<size_t>(y) * w + x] + 0.5f));
    cairo_surface_mark_dirty(_surface);
}

void RasterMask::Spread(const std::vector<glm::ivec2>& offsets) {
    End();
    const int w = _area.Width(), h = _area.Height();
    unsigned char* data = cairo_image_surface_get_data(_surface);
    const int stride = cairo_image_surface_get_stride(_surface);
    // Reads come from an untouched copy; otherwise pixels already strengthened by one offset would
    // feed the next and the shape would grow too far.
    const std::vector<unsigned char> source(data, data + static_cast<size_t>(stride) * std::max(0, h));
    // The loop bounds keep both x and x + s.x inside the area. With w = 10 and s.x = 2, x runs 0
    // to 7 and reads 2 to 9, which moves coverage left by 2.
    for (const glm::ivec2& s : offsets)
        for (int y = std::max(0, -s.y); y < std::min(h, h - s.y); ++y) {
            const unsigned char* from = source.data() + static_cast<size_t>(y + s.y) * stride;
            unsigned char* to = data + static_cast<size_t>(y) * stride;
            for (int x = std::max(0, -s.x); x < std::min(w, w - s.x); ++x) to[x] = std::max(to[x], from[x + s.x]);
        }
    cairo_surface_mark_dirty(_surface);
}

void RasterMask::Stamp(const Image& picture, glm::vec2 min, glm::vec2 size) {
    if (picture.Empty()) return;
    cairo_surface_t* alpha = cairo_image_surface_create(CAIRO_FORMAT_A8, picture.Width(), picture.Height());
    unsigned char* data = cairo_image_surface_get_data(alpha);
    const int stride = cairo_image_surface_get_stride(alpha);
    for (int y = 0; data && y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) data[static_cast<size_t>(y) * stride + x] = picture.At(x, y).A;
    cairo_surface_mark_dirty(alpha);
    cairo_t* context = Begin();
    cairo_translate(context, min.x, min.y);
    cairo_scale(context, size.x / float(picture.Width()), size.y / float(picture.Height()));
    // Set after the translate and scale, because Cairo fixes a source to the coordinates in force
    // at that moment.
    cairo_set_source_surface(context, alpha, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
    cairo_paint(context);
    // Closing the context drops the stretch; left open, the next Begin would return it still
    // scaled.
    End();
    cairo_surface_destroy(alpha);
}

// Just the rectangle moves, not the bytes. The context is closed first because its translation
// belongs to the old corner.
void RasterMask::Move(glm::ivec2 offset) {
    End();
    _area = {_area.X0 + offset.x, _area.Y0 + offset.y, _area.X1 + offset.x, _area.Y1 + offset.y};
}

void RasterMask::Apply(cairo_t* context) const {
    cairo_mask_surface(context, _surface, _area.X0, _area.Y0);
}

}  // namespace engine
