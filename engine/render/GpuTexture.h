#pragma once
#include <memory>

#include <SDL.h>

namespace engine {

// The renderer's upload of a texture or the backing of a render target. It may outlive its
// renderer (a texture kept in a static catalogue); SDL has then freed it already.
struct GpuTexture {
    SDL_Texture* Handle = nullptr;
    SDL_Renderer* Owner = nullptr;
    std::weak_ptr<void> OwnerAlive;
    int Width = 0;
    int Height = 0;
    bool IsTarget = false;

    GpuTexture() = default;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture() {
        if (Handle && !OwnerAlive.expired()) SDL_DestroyTexture(Handle);
    }
    bool BelongsTo(const std::shared_ptr<void>& renderer) const {
        return !OwnerAlive.expired() && OwnerAlive.lock() == renderer;
    }
};

}  // namespace engine
