#pragma once
#include <vector>

#include <cairo.h>
#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"

namespace engine {

// Coverage 0..255 over a rectangle of picture pixels, drawn by Cairo into an alpha-only surface
// and laid onto a canvas as the mask of a paint: the soft shadows and the letters with their
// outlines.
class RasterMask {
public:
    explicit RasterMask(const PixelRect& area);
    ~RasterMask();
    RasterMask(const RasterMask& other);
    RasterMask& operator=(const RasterMask&) = delete;

    const PixelRect& Area() const { return _area; }
    // A context to draw coverage with, in picture pixels.
    cairo_t* Begin();
    void End();
    // Adds the picture's alpha stretched into the rectangle (picture pixels), smoothly sampled.
    void Stamp(const Image& picture, glm::vec2 min, glm::vec2 size);
    // Two box blurs of the radius, zeros beyond the area.
    void Blur(int radius);
    // Each pixel keeps the strongest coverage of itself and of the pixels at the offsets.
    void Spread(const std::vector<glm::ivec2>& offsets);
    // The mask moved by whole pixels.
    void Move(glm::ivec2 offset);
    // Paints the context's source through the mask.
    void Apply(cairo_t* context) const;

private:
    PixelRect _area;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _context = nullptr;
};

}  // namespace engine
