#include "engine/render/PngFile.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Log.h"

namespace engine {

bool PngFile::Save(const Image& image, const std::string& path) {
    if (image.Empty()) {
        Log::Error("No picture to write to " + path);
        return false;
    }
    // SDL only reads the pixels; the surface borrows them for the moment of writing.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(image.Data()), image.Width(),
                                                              image.Height(), 32, image.Width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("Cannot write " + path + ": " + SDL_GetError());
        return false;
    }
    bool written = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) Log::Error("Cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return written;
}

Image PngFile::Load(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Error("Cannot read " + path + ": " + IMG_GetError());
        return Image();
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("Cannot read " + path + ": " + SDL_GetError());
        return Image();
    }
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine
