/*
 * Reads a camera's off-screen picture back from the GPU and presents it as a texture. Both paths
 * depend on the backing that the renderer stores in BackendHandle, so without one ReadBack gives
 * an empty image and AsTexture wraps a blank one.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/render/GpuTexture.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height) : _width(std::max(width, 1)), _height(std::max(height, 1)) {
    if (width < 1 || height < 1)
        Log::Warning("A render target of " + std::to_string(width) + " x " + std::to_string(height) +
                     " pixels was asked for; it is made 1 pixel at least");
}

Image RenderTarget::ReadBack() const {
    auto* gpu = static_cast<GpuTexture*>(BackendHandle.get());
    // Owner is a raw pointer, so it may be used only while the renderer's token is alive.
    if (!gpu || gpu->OwnerAlive.expired()) return Image();
    SDL_Texture* previous = SDL_GetRenderTarget(gpu->Owner);
    if (SDL_SetRenderTarget(gpu->Owner, gpu->Handle) != 0) {
        Log::Error(std::string("A render target cannot be read back: ") + SDL_GetError());
        return Image();
    }
    Image image(_width, _height);
    if (SDL_RenderReadPixels(gpu->Owner, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), _width * 4) != 0) {
        Log::Error(std::string("A render target cannot be read back: ") + SDL_GetError());
        image = Image();
    }
    SDL_SetRenderTarget(gpu->Owner, previous);
    return image;
}

const TexturePtr& RenderTarget::AsTexture() {
    if (!_texture) {
        _texture = std::make_shared<Texture>(Image(_width, _height), "render target");
        // Sharing the backing with matching versions makes the renderer draw the target itself,
        // not upload the blank image.
        _texture->BackendHandle = BackendHandle;
        _texture->BackendVersion = _texture->Version();
    }
    return _texture;
}

}  // namespace engine
