#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

// Pixels the renderer can draw. Made on the CPU; uploaded by the renderer on first use.
// Headless runs that draw nothing never upload.
class Texture {
public:
    explicit Texture(Image image, std::string name = {})
        : Name(std::move(name)), _width(image.Width()), _height(image.Height()), _image(std::move(image)) {}
    // Pixels drawn on first use: `draw` runs when someone first asks for Pixels(), and should
    // make a picture of the given size; it runs again only after ForgetPixels().
    Texture(int width, int height, std::function<Image()> draw, std::string name = {})
        : Name(std::move(name)), _width(width), _height(height), _draw(std::move(draw)) {}

    std::string Name;
    int Width() const { return _width; }
    int Height() const { return _height; }
    const Image& Pixels() const {
        if (_draw && (!_drawn || _forgotten)) {
            _image = _draw();
            _width = _image.Width();
            _height = _image.Height();
            _drawn = true;
            _forgotten = false;
        }
        return _image;
    }
    // True once the pixels exist (always, unless they are drawn on first use and nobody asked yet).
    bool IsDrawn() const { return !_draw || _drawn; }
    // Lets go of pixels that can be drawn again, once the renderer holds its upload of them; the
    // next Pixels() draws them anew. Pixels given as an image are kept.
    void ForgetPixels() {
        if (!_draw || !_drawn) return;
        _image = Image();
        _forgotten = true;
    }
    // Replaces the pixels; the renderer uploads them again.
    void SetPixels(Image image) {
        _draw = nullptr;
        _forgotten = false;
        _width = image.Width();
        _height = image.Height();
        _image = std::move(image);
        ++_version;
    }
    uint64_t Version() const { return _version; }

    // Renderer-owned upload of this texture (opaque to everyone else).
    std::shared_ptr<void> BackendHandle;
    uint64_t BackendVersion = 0;

private:
    mutable int _width = 0;
    mutable int _height = 0;
    mutable Image _image;
    std::function<Image()> _draw;
    mutable bool _drawn = false;
    mutable bool _forgotten = false;
    uint64_t _version = 1;
};
using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture shown as a flat picture.
struct Sprite {
    TexturePtr Source;
    glm::vec4 Region{0, 0, 1, 1};  // x, y, width, height in 0..1 of the texture, y from the top
    float PixelsPerUnit = 100.0f;
    // Edges in texture pixels (left, bottom, right, top) that a sliced picture keeps unstretched.
    glm::vec4 Border{0.0f};
    explicit operator bool() const { return Source != nullptr; }
};

}  // namespace engine
