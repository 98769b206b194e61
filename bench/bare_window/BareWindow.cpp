// The empty SDL program the game's start-up and memory are measured against: the same window
// and renderer as the game, one cleared frame. With --textured-quad it also draws one small
// texture, the least any program that shows a picture does: the floor of what the renderer
// costs (a CPU rasterizer compiles its shaders on the first textured draw). It writes, to
// descriptor 3, one byte the moment the frame is shown and then its resident memory in kilobytes.
#include <SDL.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "bench/ResidentMemory.h"

namespace {
constexpr int QuadSide = 64;

void DrawTexturedQuad(SDL_Renderer* renderer) {
    std::vector<Uint32> pixels(QuadSide * QuadSide, 0xff3080c0u);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, QuadSide, QuadSide);
    if (!texture) return;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), QuadSide * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect where{100, 100, 4 * QuadSide, 4 * QuadSide};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
}
}  // namespace

int main(int argc, char** argv) {
    const bool texturedQuad = argc > 1 && std::strcmp(argv[1], "--textured-quad") == 0;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 1170,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 40, 44, 52, 255);
    SDL_RenderClear(renderer);
    if (texturedQuad) DrawTexturedQuad(renderer);
    SDL_RenderPresent(renderer);
    char shown = 1;
    long kb = ResidentKilobytes();
    if (write(3, &shown, 1) != 1 || write(3, &kb, sizeof kb) != sizeof kb) return 2;
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
