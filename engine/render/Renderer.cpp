/*
 * Turns the world into SDL draw calls. Tick drives a frame: DrawFrame runs the cameras and then
 * the canvases, a requested screenshot is read, and Present shows the result. Each pass refills
 * the one shared draw list, and Submit resolves its textures to SDL handles and sends it off in
 * batches, so a list must be submitted before the next pass begins. Uploads and target backings
 * live in the textures and targets themselves, tied to this renderer by the _alive token.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cstddef>

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/FramePacer.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/Light.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace engine {

// Submit reinterprets the list's vertices as SDL_Vertex, so a layout that drifted apart would give
// wrong colours and texture coordinates at run time instead of an error here.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex) && offsetof(DrawVertex, Tint) == offsetof(SDL_Vertex, color) &&
                  offsetof(DrawVertex, U) == offsetof(SDL_Vertex, tex_coord),
              "a draw vertex is handed to SDL as it stands");

namespace {
// The hint is only a wish: SDL may create a renderer with another driver and still succeed. The
// name is therefore compared afterwards, and null means that this very driver is not to be had.
SDL_Renderer* TryDriver(SDL_Window* window, const char* driver, Uint32 flags) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, driver);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) return nullptr;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == driver) return renderer;
    SDL_DestroyRenderer(renderer);  // SDL fell back to another driver; ask for that one in its turn
    return nullptr;
}
}  // namespace

std::unique_ptr<Renderer> Renderer::Create(SDL_Window* window, bool vsync) {
    // Naming a driver switches SDL's batching off unless it is asked for again.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    for (const char* driver : {"opengles2", "opengl"})
        if (SDL_Renderer* r = TryDriver(window, driver, flags)) {
            Log::Info(std::string("Drawing with SDL's ") + driver + " renderer");
            return std::unique_ptr<Renderer>(new Renderer(r, driver));
        }
    // Taken now because the software attempt below may replace SDL's error text.
    std::string reason = SDL_GetError();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE)) {
        Log::Warning("No OpenGL ES 2 or OpenGL renderer (" + reason + "); drawing with SDL's slow software renderer");
        return std::unique_ptr<Renderer>(new Renderer(r, "software"));
    }
    Log::Error(std::string("The window cannot be drawn: ") + SDL_GetError());
    return nullptr;
}

// The pacer reads _driverName, not the moved-from parameter, so _driverName has to stay declared
// before _pacer in the class.
Renderer::Renderer(SDL_Renderer* renderer, std::string driverName)
    : _renderer(renderer),
      _alive(std::make_shared<int>(0)),
      _driverName(std::move(driverName)),
      _pacer(std::make_unique<FramePacer>(SDL_GetCurrentVideoDriver(), _driverName.c_str())) {
    // Geometry without a texture takes its blending from the renderer, so this is what lets
    // translucent plain colours show what lies beneath. Submit relies on it as the resting state.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

// Members would otherwise be destroyed after this body, when the SDL renderer is already gone, so
// both resets are done by hand before it. Handles that outlive the renderer see the expired token.
Renderer::~Renderer() {
    _pacer.reset();  // its fence belongs to the renderer's context
    _alive.reset();  // SDL frees every upload with the renderer
    SDL_DestroyRenderer(_renderer);
}

glm::ivec2 Renderer::OutputSize() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return {w, h};
}

// Asks the renderer that was really made, since the flag passed at creation may not have been
// granted, and the software fallback does not ask for it.
bool Renderer::VSync() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
}

void Renderer::Tick(World& world, float) {
    if (!DrawsEveryFrame && _screenshotPath.empty()) return;
    DrawFrame(world);
    if (!_screenshotPath.empty()) {
        // Read before Present, because SDL does not keep the back buffer's contents once it is
        // shown. The path is cleared even when saving fails, so a request gets one try and
        // ScreenshotWritten tells how it went.
        _screenshotWritten = SaveScreenshot(_screenshotPath);
        _screenshotPath.clear();
    }
    Present();
}

// The pointers are borrowed from the world's roster and serve only the drawing at hand. DrawFrame
// gathers them once and shares them among its cameras.
std::vector<Renderable*> Renderer::WorldRenderables(World& world) const {
    std::vector<Renderable*> found;
    // What lies under a canvas is drawn with the canvas, in screen pixels.
    world.RosterOf<Renderable>().ForEach([&](Renderable& r) {
        if (!r.GetObject().GetComponentInParent<Canvas>()) found.push_back(&r);
    });
    return found;
}

void Renderer::DrawFrame(World& world) {
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    std::vector<Camera*> cameras = world.RosterOf<Camera>().Members();
    // Target cameras go first so that their pictures are ready when a later camera or canvas shows
    // them: one with a target at depth 5 still precedes a screen camera at depth -1. The stable
    // sort keeps roster order between equal depths.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) {
        bool aTarget = a->TargetTexture != nullptr, bTarget = b->TargetTexture != nullptr;
        if (aTarget != bTarget) return aTarget;
        return a->Depth < b->Depth;
    });
    std::vector<Renderable*> renderables = WorldRenderables(world);
    for (Camera* camera : cameras) DrawCamera(*camera, renderables);

    SDL_SetRenderTarget(_renderer, nullptr);
    glm::ivec2 size = OutputSize();
    // One unit is one pixel, with the origin at the bottom left. The wide depth range keeps canvas
    // elements that are moved or turned in z from falling outside.
    glm::mat4 screen = glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1e5f, 1e5f);
    _list.Begin(screen, size.x, size.y);
    CanvasPainter::Collect(world, _list);
    // Unlike a camera's list, this one is not sorted by distance, so canvas quads go out in the
    // order the list holds them.
    Submit(_list);
}

void Renderer::RenderCamera(Camera& camera) {
    // This may be called while something else is being drawn, so the target bound before is put
    // back.
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    DrawCamera(camera, WorldRenderables(camera.GetWorld()));
    SDL_SetRenderTarget(_renderer, previous);
}

void Renderer::DrawCamera(Camera& camera, const std::vector<Renderable*>& renderables) {
    glm::ivec2 size = OutputSize();
    SDL_Texture* target = nullptr;
    if (camera.TargetTexture) {
        target = BackingOf(*camera.TargetTexture);
        // Without a backing the camera is skipped; going on with a null target would draw its
        // picture onto the window.
        if (!target) return;
        size = {camera.TargetTexture->Width(), camera.TargetTexture->Height()};
    }
    SDL_SetRenderTarget(_renderer, target);
    if (camera.ClearsScreen) {
        const Color32& c = camera.ClearColor;
        SDL_SetRenderDrawColor(_renderer, c.R, c.G, c.B, c.A);
        SDL_RenderClear(_renderer);
    }
    const Transform& eye = camera.GetTransform();
    _list.Begin(camera.ViewProjection(), size.x, size.y, eye.Right(), eye.Up());
    _list.SetLighting(LightingOf(camera.GetWorld()));
    for (Renderable* r : renderables) r->Collect(_list);
    // There is no depth buffer here: nearer quads cover farther ones by being drawn later, so
    // sorting has to come after all are collected and before Submit.
    _list.SortFarToNear();
    Submit(_list);
}

DrawList::Lighting Renderer::LightingOf(World& world) {
    DrawList::Lighting lighting;
    bool found = false;
    world.RosterOf<Light>().ForEach([&](Light& light) {
        // Returning ends only the visit to one light, so the flag makes the later ones do nothing.
        // With no light at all the default Lighting is returned.
        if (found) return;
        found = true;
        lighting.Direction = light.GetTransform().Forward();
        lighting.Colour = light.Colour;
        lighting.Ambient = light.Ambient;
    });
    return lighting;
}

// Works in two passes: the first settles each item's handle, whether it can be drawn and whether
// it is opaque; the second merges runs of neighbours that agree. Only neighbours are merged, so
// the list's drawing order is kept.
void Renderer::Submit(const DrawList& list) {
    const auto& items = list.Items();
    _handles.resize(items.size());
    _drawable.resize(items.size());
    _opaque.resize(items.size());
    const auto* vertices = reinterpret_cast<const SDL_Vertex*>(list.Vertices().data());
    int vertexCount = static_cast<int>(list.Vertices().size());
    for (size_t i = 0; i < items.size(); ++i) {
        _drawable[i] = Resolve(items[i].Source, _handles[i]);
        // A grid of cells has one more vertex than cells each way, so a 1 x 1 item has 4 and a 2 x
        // 1 item has 6. Textured items never count as opaque, as their pixels may have alpha of
        // their own.
        _opaque[i] = !items[i].Source && IsOpaque(vertices + items[i].FirstVertex, (items[i].Columns + 1) * (items[i].Rows + 1));
    }
    // Neighbours with the same texture go to SDL as one batch of triangles. Plain colours that
    // cover what lies under them whole are drawn without blending, which the CPU rasterizer
    // fills much faster.
    for (size_t i = 0; i < items.size();) {
        if (!_drawable[i]) {
            ++i;
            continue;
        }
        SDL_Texture* texture = _handles[i];
        const bool opaque = _opaque[i];
        _indices.clear();
        // Items that cannot be drawn are stepped over without ending the batch.
        for (; i < items.size() && (!_drawable[i] || (_handles[i] == texture && _opaque[i] == opaque)); ++i) {
            if (!_drawable[i]) continue;
            const DrawList::Item& item = items[i];
            int v = static_cast<int>(item.FirstVertex);
            if (item.Columns == 1 && item.Rows == 1) {
                // A single quad stores its corners going round the edge, while a grid stores them
                // row by row, so the grid formula below would pick the wrong corners here. Indices
                // count from the start of the whole vertex array: a quad at 8 gives 8, 9, 10 and
                // 8, 10, 11.
                _indices.insert(_indices.end(), {v, v + 1, v + 2, v, v + 2, v + 3});
                continue;
            }
            int stride = item.Columns + 1;
            for (int row = 0; row < item.Rows; ++row)
                for (int column = 0; column < item.Columns; ++column) {
                    // In a 2 x 1 grid starting at vertex 0 the stride is 3, so the second cell has
                    // a = 1, b = 2, c = 5 and d = 4.
                    int a = v + row * stride + column, b = a + 1, c = a + stride + 1, d = a + stride;
                    _indices.insert(_indices.end(), {a, b, c, a, c, d});
                }
        }
        if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(_renderer, texture, vertices, vertexCount, _indices.data(), static_cast<int>(_indices.size()));
        if (opaque) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
}

bool Renderer::IsOpaque(const SDL_Vertex* corners, int count) {
    for (int i = 0; i < count; ++i)
        if (corners[i].color.a != 255) return false;
    return true;
}

// True with a null handle means plain colour; false means the item must be skipped. The cases run
// from cheapest to dearest: reuse the upload, refill it, make a new one.
bool Renderer::Resolve(Texture* texture, SDL_Texture*& handle) {
    handle = nullptr;
    if (!texture) return true;  // plain colour
    auto* gpu = static_cast<GpuTexture*>(texture->BackendHandle.get());
    bool ours = gpu && gpu->BelongsTo(_alive);
    // A target's picture changes on the GPU without a new version, so its handle is always
    // current. An upload that failed also ends here, with a null handle, and is not tried or
    // logged again until the version changes.
    if (ours && (gpu->IsTarget || texture->BackendVersion == texture->Version())) {
        handle = gpu->Handle;
        return handle != nullptr;
    }
    // This may run the texture's draw function, which can also change its width and height.
    const Image& pixels = texture->Pixels();
    if (pixels.Empty()) return false;
    // With the same size the SDL texture is refilled in place, which spares making a new one
    // whenever the pixels change.
    if (ours && gpu->Handle && !gpu->IsTarget && gpu->Width == pixels.Width() && gpu->Height == pixels.Height()) {
        SDL_UpdateTexture(gpu->Handle, nullptr, pixels.Data(), pixels.Width() * 4);
        texture->BackendVersion = texture->Version();
        texture->ForgetPixels();
        handle = gpu->Handle;
        return true;
    }
    auto upload = std::make_shared<GpuTexture>();
    upload->Owner = _renderer;
    upload->OwnerAlive = _alive;
    upload->Width = pixels.Width();
    upload->Height = pixels.Height();
    upload->Handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height());
    texture->BackendHandle = upload;
    texture->BackendVersion = texture->Version();
    if (!upload->Handle) {
        Log::Error("The texture \"" + texture->Name + "\" of " + std::to_string(pixels.Width()) + " x " +
                   std::to_string(pixels.Height()) + " pixels cannot be drawn: " + SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(upload->Handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload->Handle, SDL_ScaleModeLinear);
    SDL_UpdateTexture(upload->Handle, nullptr, pixels.Data(), pixels.Width() * 4);
    // The upload holds the picture now; one drawn on first use can be drawn again if needed.
    texture->ForgetPixels();
    handle = upload->Handle;
    return true;
}

// Makes the backing on first use, or anew when the present one belongs to another renderer. A
// failed one is stored too, so later calls return its null handle without logging each time.
SDL_Texture* Renderer::BackingOf(RenderTarget& target) {
    auto* gpu = static_cast<GpuTexture*>(target.BackendHandle.get());
    if (gpu && gpu->BelongsTo(_alive)) return gpu->Handle;
    auto backing = std::make_shared<GpuTexture>();
    backing->Owner = _renderer;
    backing->OwnerAlive = _alive;
    backing->Width = target.Width();
    backing->Height = target.Height();
    backing->IsTarget = true;
    backing->Handle = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, target.Width(), target.Height());
    target.BackendHandle = backing;
    if (!backing->Handle) {
        Log::Error("A render target of " + std::to_string(target.Width()) + " x " + std::to_string(target.Height()) +
                   " pixels cannot be made: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(backing->Handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(backing->Handle, SDL_ScaleModeLinear);
    SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, backing->Handle);
    // A new target texture has undefined contents, so it starts fully transparent, which matters
    // for a camera that does not clear.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    SDL_SetRenderTarget(_renderer, previous);
    // A texture handed out by AsTexture before the first draw is still blank or tied to an old
    // backing; it is pointed at the new one so that its holders need not ask again.
    if (target._texture) {
        target._texture->BackendHandle = backing;
        target._texture->BackendVersion = target._texture->Version();
    }
    return backing->Handle;
}

Image Renderer::ReadFrame() {
    // SDL reads from whichever target is bound, so the window has to be bound first. It stays
    // bound afterwards.
    SDL_SetRenderTarget(_renderer, nullptr);
    glm::ivec2 size = OutputSize();
    Image image(size.x, size.y);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(), size.x * 4) != 0) {
        Log::Error(std::string("The frame cannot be read back: ") + SDL_GetError());
        return Image();
    }
    return image;
}

bool Renderer::SaveScreenshot(const std::string& path) {
    Image frame = ReadFrame();
    if (frame.Empty()) return false;
    if (!PngFile::Save(frame, path)) return false;
    Log::Info("Screenshot written to " + path);
    return true;
}

void Renderer::Present() {
    SDL_RenderPresent(_renderer);
    _pacer->Shown();
}

}  // namespace engine
