#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class SceneObject;
}  // namespace engine

namespace UI::InGame {

// Frames the table: the camera stands at twice the depth of a held card, and on a phone its
// height is chosen so the table fills the screen's width. Any other window gets the smallest
// view that shows the whole frame (the felt with everything on it) clear of the top bar and of
// the band kept free for hint panels at the bottom. It fits again whenever the window changes
// size, and says so each time.
class InGameCameraManager : public engine::Component {
public:
    static constexpr float DefaultAspectRatio = 2.164251f;
    static constexpr float DefaultInitSize = 5.0f;
    static constexpr float CameraZ = -60.000004f;

    // What the camera chose for a screen: half the visible height and where it looks.
    struct Fit {
        float OrthographicSize = 0.0f;
        glm::vec2 Centre{0.0f};
    };

    engine::Ref<engine::SceneObject> InGameBackGroundTrans;  // set in the scene
    // The world rectangle that must be seen whole.
    glm::vec2 FrameMin{-10.8f, -19.0f};
    glm::vec2 FrameMax{10.8f, 19.0f};
    // An upright table keeps the phone rule (the table's width fills the screen, seen from the
    // origin) wherever that shows the whole frame; a wide one always fits its frame.
    bool PhoneRuleFirst = true;
    // The top bar over the table and the band under it, in the units of the canvas they are on.
    engine::Ref<engine::Canvas> OverlayCanvas;
    float TopBarHeight = 0.0f;
    float BottomBandHeight = 0.0f;
    // Off where the scene lays the table out anew for a window's shape and has the camera fit
    // after it.
    bool FollowsScreen = true;

    // Half the visible height for a screen of this size in pixels by the phone rule.
    static float OrthographicSizeFor(float width, float height);
    // The view for a screen of this size with bars of these heights in pixels.
    Fit FitFor(glm::vec2 screen, float topBarPixels, float bottomBandPixels) const;
    // Fits the camera to the screen as it is now and raises CoreEvents.OnInGameCameraSizeSet;
    // again each time the screen changes size.
    void FitToScreen();

protected:
    // Takes the camera and moves it to its depth; the background stays where it was.
    void OnCreate() override;
    // Follows the screen's size while active, unless the scene does it for it.
    void OnActivate() override;
    // The first fit.
    void OnStart() override;

private:
    bool ShowsFrame(const Fit& fit, glm::vec2 screen, float topBarPixels, float bottomBandPixels) const;

    engine::Ref<engine::Camera> _camera;
};

}  // namespace UI::InGame
