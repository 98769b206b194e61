#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <cairo.h>

#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"

namespace engine {

// A Cairo image surface the size of a picture with straight alpha, kept in step with it one
// drawing step at a time: the step's pixels that differ from what the surface holds are brought
// over from the picture (premultiplied), Cairo draws, and only the pixels that changed go back.
// So the picture can be read or changed between steps, and untouched pixels never lose
// precision to premultiplying.
class RasterCanvas {
public:
    explicit RasterCanvas(Image& target);
    ~RasterCanvas();
    RasterCanvas(const RasterCanvas&) = delete;
    RasterCanvas& operator=(const RasterCanvas&) = delete;

    PixelRect Bounds() const { return {0, 0, _target.Width(), _target.Height()}; }
    // The pixels of the rectangle that drawing can still reach inside the current clip.
    PixelRect Reachable(const PixelRect& pixels);
    // Runs `draw` on the context with drawing held to the pixels; coordinates are pixels.
    void Draw(const PixelRect& pixels, const std::function<void(cairo_t*)>& draw);
    // The clip lives on the context from one step to the next.
    cairo_t* Context() { return _context; }

    // A surface with the picture's colours, premultiplied and multiplied by the tint's colour;
    // the caller destroys it.
    static cairo_surface_t* SurfaceOf(const Image& picture, Color32 tint);

private:
    void Load(const PixelRect& pixels);
    void Store(const PixelRect& pixels);

    Image& _target;
    cairo_surface_t* _surface = nullptr;
    cairo_t* _context = nullptr;
    std::vector<Color32> _held;     // the picture as the surface holds it, pixel for pixel
    std::unique_ptr<uint32_t[]> _before;  // the surface before the step drew, at the step's pixels
};

}  // namespace engine
