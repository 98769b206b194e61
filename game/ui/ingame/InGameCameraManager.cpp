/*
 * Sets the orthographic camera so that the table's frame stays visible between a top bar and a
 * bottom band. Sizes in canvas units are turned into pixels, FitFor chooses a size and centre from
 * them, and FitToScreen applies these and announces the new size. The choice is either the phone
 * rule, if allowed and sufficient, or a fit computed from the frame.
 */
#include "game/ui/ingame/InGameCameraManager.h"

#include <algorithm>

#include "engine/core/ScreenFitting.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/events/CoreEvents.h"

namespace UI::InGame {

// Keeps the visible width the same on every screen: half of it is size times aspect, which always
// comes to DefaultAspectRatio * DefaultInitSize. A screen without area is treated as having an
// aspect of 1.
float InGameCameraManager::OrthographicSizeFor(float width, float height) {
    if (width <= 0.0f || height <= 0.0f) return DefaultAspectRatio * DefaultInitSize;
    return DefaultAspectRatio * DefaultInitSize / (width / height);
}

bool InGameCameraManager::ShowsFrame(const Fit& fit, glm::vec2 screen, float topBarPixels, float bottomBandPixels) const {
    // The size is half the visible height, hence the 2: a size of 10 on 2000 pixels gives 0.01
    // units per pixel.
    const float unitsPerPixel = 2.0f * fit.OrthographicSize / screen.y;
    const float halfWidth = fit.OrthographicSize * screen.x / screen.y;
    // A hair of slack, so the phone rule's own rounding never counts against it.
    constexpr float slack = 1e-3f;
    // The sides may reach the screen's edges, but the top and bottom of the frame must also clear
    // the bars.
    return fit.Centre.x - halfWidth <= FrameMin.x + slack && fit.Centre.x + halfWidth >= FrameMax.x - slack &&
           fit.Centre.y - fit.OrthographicSize + bottomBandPixels * unitsPerPixel <= FrameMin.y + slack &&
           fit.Centre.y + fit.OrthographicSize - topBarPixels * unitsPerPixel >= FrameMax.y - slack;
}

InGameCameraManager::Fit InGameCameraManager::FitFor(glm::vec2 screen, float topBarPixels, float bottomBandPixels) const {
    if (screen.x <= 0.0f || screen.y <= 0.0f) return {DefaultAspectRatio * DefaultInitSize, {0.0f, 0.0f}};
    if (PhoneRuleFirst) {
        const Fit phone{OrthographicSizeFor(screen.x, screen.y), {0.0f, 0.0f}};
        if (ShowsFrame(phone, screen, topBarPixels, bottomBandPixels)) return phone;
    }
    // The bars take a share of the height whatever the camera's size; the frame gets the rest.
    const float barShare = std::min((topBarPixels + bottomBandPixels) / screen.y, 0.8f);
    // The cap of 0.8 on the bars' share keeps the divisor below at 0.2 or more, even if the bars
    // would fill the screen.
    const glm::vec2 frame = FrameMax - FrameMin;
    Fit fit;
    // The larger need wins. A frame 10 wide and 12 high, with bars taking a quarter of a 1000 by
    // 2000 screen, needs 8 for its height and 10 for its width, so the size is 10.
    fit.OrthographicSize = std::max(frame.y / (2.0f * (1.0f - barShare)), frame.x / 2.0f * screen.y / screen.x);
    // Centred between the bars.
    const float unitsPerPixel = 2.0f * fit.OrthographicSize / screen.y;
    fit.Centre = (FrameMin + FrameMax) / 2.0f;
    // A taller top bar moves the camera up, which puts the frame lower on the screen: bars of 200
    // and 100 pixels at 0.01 units per pixel raise it by 0.5.
    fit.Centre.y += (topBarPixels - bottomBandPixels) * unitsPerPixel / 2.0f;
    return fit;
}

void InGameCameraManager::OnCreate() {
    _camera = GetComponent<engine::Camera>();
    if (!_camera) engine::Log::Error("The table camera manager \"" + GetObject().Name + "\" has no camera to frame");
    engine::SceneObject* background = InGameBackGroundTrans.Get();
    // The background's world position is noted before the camera's z changes and put back
    // afterwards, so it stays in place even if it hangs below the camera.
    const glm::vec3 backgroundPosition = background ? background->GetTransform().Position() : glm::vec3(0.0f);
    CorvaneExtensionMethods::ChangeZ(GetTransform(), CameraZ);
    if (background) background->GetTransform().SetPosition(backgroundPosition);
}

void InGameCameraManager::OnActivate() {
    if (FollowsScreen) engine::ScreenFitting<InGameCameraManager>::Of(GetWorld()).Watch(*this);
}

void InGameCameraManager::OnStart() { FitToScreen(); }

void InGameCameraManager::FitToScreen() {
    engine::Camera* camera = _camera.Get();
    if (!camera) return;
    const glm::vec2 screen(camera->PixelWidth(), camera->PixelHeight());
    const engine::Canvas* canvas = OverlayCanvas.Get();
    // Without a canvas the factor is 0, so the bars take no room.
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 0.0f;
    const Fit fit = FitFor(screen, TopBarHeight * pixelsPerUnit, BottomBandHeight * pixelsPerUnit);
    camera->OrthographicSize = fit.OrthographicSize;
    // Only x and y follow the fit; z stays as it is.
    const glm::vec3 at = GetTransform().Position();
    GetTransform().SetPosition({fit.Centre, at.z});
    // Sent last, so listeners find both the new size and the new position in place.
    Core::Events::CoreEvents::OnInGameCameraSizeSet.Invoke();
}

}  // namespace UI::InGame
