#pragma once
#include <memory>

#include "engine/render/Image.h"
#include "engine/render/Texture.h"

namespace engine {

// An off-screen picture that a camera draws into instead of the screen (the room screen takes
// its picture this way). The renderer makes its backing the first time it draws into it; until
// then, and in headless runs that draw nothing, it reads back empty.
class RenderTarget {
public:
    RenderTarget(int width, int height);
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    int Width() const { return _width; }
    int Height() const { return _height; }

    // The pixels last drawn into it, straight RGBA with rows from the top; empty when it was never drawn.
    Image ReadBack() const;
    // The picture as a texture for a sprite or a screen image; it always shows what was drawn last.
    const TexturePtr& AsTexture();

    // Renderer-owned backing (opaque to everyone else).
    std::shared_ptr<void> BackendHandle;

private:
    friend class Renderer;  // points the texture at the backing it makes

    int _width;
    int _height;
    TexturePtr _texture;
};

}  // namespace engine
