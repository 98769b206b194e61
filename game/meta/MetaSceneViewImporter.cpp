/*
 * Renders the room screen's main camera into a smaller off-screen target and keeps the pixels as a
 * static texture. The camera is remembered when the menu scene loads, and the picture is taken on
 * the event that precedes a level load. Because the texture is static, it can be fetched after the
 * object that took it is gone.
 */
#include "game/meta/MetaSceneViewImporter.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "game/core/events/CoreEvents.h"

namespace Core {

using Core::Events::CoreEvents;

void MetaSceneViewImporter::OnCreate() {
    Instance = this;
    GetWorld().SceneLoaded.AddListener(this, &MetaSceneViewImporter::OnSceneLoaded);
}

void MetaSceneViewImporter::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MetaSceneViewImporter::OnActivate() {
    CoreEvents::OnPreInGameSceneLoad.AddListener(this, &MetaSceneViewImporter::OnPreInGameSceneLoad);
}
void MetaSceneViewImporter::OnDeactivate() {
    CoreEvents::OnPreInGameSceneLoad.RemoveListener(this, &MetaSceneViewImporter::OnPreInGameSceneLoad);
}

void MetaSceneViewImporter::OnSceneLoaded(const std::string& sceneName) {
    if (sceneName == MainMenuSceneName) _mainMenuMainCam = engine::Camera::Main();
}

void MetaSceneViewImporter::OnPreInGameSceneLoad() {
    // The event can also come while another scene is active; the remembered camera's view is
    // wanted only when leaving the room screen.
    if (GetWorld().ActiveSceneName() == MainMenuSceneName) SaveLastSceneView();
}

void MetaSceneViewImporter::SaveLastSceneView() {
    // The canvases go off before the render so that the interface stays out of the picture, and
    // they are not switched on again here.
    for (engine::Canvas* canvas : GetWorld().FindObjectsOfType<engine::Canvas>()) canvas->GetObject().SetActive(false);
    engine::Camera* camera = _mainMenuMainCam.Get();
    engine::Renderer* renderer = GetWorld().GetSystem<engine::Renderer>();
    // Runs that draw nothing take no picture; the level then keeps its plain background.
    if (!camera || !renderer) return;
    const engine::Screen& screen = GetWorld().GetScreen();
    // The division rounds up, so an odd size loses no edge and a tiny one never becomes 0: a width
    // of 1125 gives (1125 + 1) / 2 = 563, and a width of 1 gives 1.
    auto target = std::make_shared<engine::RenderTarget>((screen.Width + PictureShrink - 1) / PictureShrink,
                                                         (screen.Height + PictureShrink - 1) / PictureShrink);
    camera->TargetTexture = target;
    renderer->RenderCamera(*camera);
    engine::Image pixels = target->ReadBack();
    if (pixels.Empty()) {
        engine::Log::Warning("The room picture could not be read back; the level keeps its plain background");
        return;
    }
    _metaSceneView = std::make_shared<engine::Texture>(std::move(pixels), "MetaSceneView");
}

}  // namespace Core
