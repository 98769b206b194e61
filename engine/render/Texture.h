#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Image.h"

namespace engine {

// Pixels the renderer can draw. Made on the CPU; uploaded by the renderer on first use.
// Headless runs that draw nothing never upload.
class Texture {
public:
    explicit Texture(Image image, std::string name = {}) : Name(std::move(name)), _image(std::move(image)) {}

    std::string Name;
    int Width() const { return _image.Width(); }
    int Height() const { return _image.Height(); }
    const Image& Pixels() const { return _image; }
    // Replaces the pixels; the renderer uploads them again.
    void SetPixels(Image image) {
        _image = std::move(image);
        ++_version;
    }
    uint64_t Version() const { return _version; }

    // Renderer-owned upload of this texture (opaque to everyone else).
    std::shared_ptr<void> BackendHandle;
    uint64_t BackendVersion = 0;

private:
    Image _image;
    uint64_t _version = 1;
};
using TexturePtr = std::shared_ptr<Texture>;

// A region of a texture shown as a flat picture.
struct Sprite {
    TexturePtr Source;
    glm::vec4 Region{0, 0, 1, 1};  // x, y, width, height in 0..1 of the texture, y from the top
    float PixelsPerUnit = 100.0f;
    explicit operator bool() const { return Source != nullptr; }
};

}  // namespace engine
