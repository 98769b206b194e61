#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/System.h"
#include "engine/render/DrawList.h"
#include "engine/render/Image.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

class Camera;
class FramePacer;
class Renderable;
class RenderTarget;
class Texture;

// Draws the world through SDL's accelerated renderer. Each frame: the cameras by depth (those
// drawing into a render target first), each clearing and then drawing the active renderers far
// to near, projected on the CPU; then the screen canvases on top. Textures are uploaded when
// first drawn and again when their pixels change.
class Renderer : public System {
public:
    // OpenGL ES 2, else OpenGL, else (with a log line) SDL's software renderer; null, logged,
    // when the window cannot be drawn at all.
    static std::unique_ptr<Renderer> Create(SDL_Window* window, bool vsync);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // When false (headless), only frames that take a screenshot are drawn.
    bool DrawsEveryFrame = true;

    FramePhase Phase() const override { return FramePhase::Draw; }
    // Draws the frame, writes a screenshot that was asked for, and shows the frame.
    void Tick(World& world, float deltaTime) override;

    // Draws every camera and canvas into the frame being built, without showing it.
    void DrawFrame(World& world);
    // Draws one camera right now, into its render target or the frame being built.
    void RenderCamera(Camera& camera);
    // The frame being built, straight RGBA with rows from the top; read it before Present.
    Image ReadFrame();
    bool SaveScreenshot(const std::string& path);
    // Written from the next frame that Tick draws, before that frame is shown.
    void RequestScreenshot(const std::string& path) {
        _screenshotPath = path;
        _screenshotWritten = false;
    }
    // Whether the last screenshot asked for was written.
    bool ScreenshotWritten() const { return _screenshotWritten; }
    void Present();

    glm::ivec2 OutputSize() const;
    // How meshes are lit: by the first active, enabled light of the world, or not at all.
    static DrawList::Lighting LightingOf(World& world);
    const std::string& DriverName() const { return _driverName; }
    // Whether showing a frame waits for the display.
    bool VSync() const;

private:
    Renderer(SDL_Renderer* renderer, std::string driverName);
    void DrawCamera(Camera& camera, const std::vector<Renderable*>& renderables);
    std::vector<Renderable*> WorldRenderables(World& world) const;
    void Submit(const DrawList& list);
    static bool IsOpaque(const SDL_Vertex* corners, int count);
    // The upload of a texture; false when it cannot be drawn (logged once).
    bool Resolve(Texture* texture, SDL_Texture*& handle);
    SDL_Texture* BackingOf(RenderTarget& target);

    SDL_Renderer* _renderer;
    std::shared_ptr<void> _alive;  // uploads check it before freeing themselves
    std::string _driverName;
    std::unique_ptr<FramePacer> _pacer;
    std::string _screenshotPath;
    bool _screenshotWritten = false;
    DrawList _list;
    std::vector<SDL_Texture*> _handles;
    std::vector<bool> _drawable;
    std::vector<bool> _opaque;
    std::vector<int> _indices;
};

}  // namespace engine
