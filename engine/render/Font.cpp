/*
 * Draws or measures a line of UTF-8 text through SDL_ttf. Both ways go through Get, which starts
 * the library on first use and keeps opened fonts in one cache, keyed by face and pixel height. A
 * library that does not start, or a search that finds no font file, marks the cache as failed, and
 * later calls then give an empty picture or a zero size without trying again.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <utility>

#include "engine/platform/Log.h"

namespace engine {

namespace {
struct FontCache {
    bool Initialised = false;
    bool Failed = false;
    bool Logged = false;
    std::map<std::pair<int, int>, TTF_Font*> Open;

    // Fonts must go before TTF_Quit. Clearing the map and the flag makes a second call harmless,
    // as when Shutdown is followed by the destructor.
    void Close() {
        for (auto& [key, font] : Open) TTF_CloseFont(font);
        Open.clear();
        if (Initialised) TTF_Quit();
        Initialised = false;
    }
    // At exit, so no font and none of its shaping caches outlive the run.
    ~FontCache() { Close(); }
};
FontCache& Cache() {
    static FontCache cache;
    return cache;
}

const char* FileOf(Font::Face face) {
    switch (face) {
        case Font::Face::Sans: return "DejaVuSans.ttf";
        case Font::Face::SansBold: return "DejaVuSans-Bold.ttf";
        case Font::Face::SansCondensedBold: return "DejaVuSansCondensed-Bold.ttf";
        case Font::Face::Serif: return "DejaVuSerif.ttf";
        case Font::Face::SerifBold: return "DejaVuSerif-Bold.ttf";
    }
    return "DejaVuSans.ttf";
}

TTF_Font* Get(Font::Face face, int pixelHeight) {
    auto& c = Cache();
    if (c.Failed) return nullptr;
    if (!c.Initialised) {
        if (TTF_Init() != 0) {
            c.Failed = true;
            Log::Warning(std::string("Text is not drawn: ") + TTF_GetError());
            return nullptr;
        }
        c.Initialised = true;
    }
    auto key = std::make_pair(static_cast<int>(face), pixelHeight);
    if (auto it = c.Open.find(key); it != c.Open.end()) return it->second;
    static const char* dirs[] = {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/dejavu/",
                                 "/usr/local/share/fonts/"};
    TTF_Font* font = nullptr;
    for (const char* dir : dirs) {
        std::string path = std::string(dir) + FileOf(face);
        font = TTF_OpenFont(path.c_str(), pixelHeight);
        if (font) break;
    }
    // The substitute is stored under the Sans key only, so a missing face shares that font and
    // Close frees it once.
    if (!font && face != Font::Face::Sans) return Get(Font::Face::Sans, pixelHeight);
    if (!font) {
        if (!c.Logged) Log::Warning("Text is not drawn: no DejaVu font was found");
        c.Logged = true;
        c.Failed = true;
        return nullptr;
    }
    c.Open[key] = font;
    return font;
}
}  // namespace

Image Font::Render(const std::string& text, int pixelHeight, Face face) {
    TTF_Font* font = Get(face, pixelHeight);
    if (!font || text.empty()) return Image();
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return Image();
    // On a little-endian machine this format lies in memory as R, G, B, A, the order of Color32's
    // fields.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return Image();
    Image image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied singly because pitch may exceed width * 4.
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::memcpy(&image.At(0, y), row, static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

void Font::Measure(const std::string& text, int pixelHeight, Face face, int& width, int& height) {
    // Set first, so that both stay 0 when there is no font.
    width = height = 0;
    TTF_Font* font = Get(face, pixelHeight);
    if (font) TTF_SizeUTF8(font, text.c_str(), &width, &height);
}

// Asking can itself start SDL_ttf and open a font.
bool Font::Available() { return Get(Face::Sans, 16) != nullptr; }

void Font::Shutdown() { Cache().Close(); }

}  // namespace engine
