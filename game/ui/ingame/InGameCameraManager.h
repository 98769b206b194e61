#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace UI::InGame {

// Frames the table: the camera stands at twice the depth of a held card, and its height is
// chosen so the table fills the width of a phone screen. A wide window keeps the height the
// table and the hand slots need instead, so nothing is cut off. It fits again whenever the
// window changes size, and says so each time.
class InGameCameraManager : public engine::Component {
public:
    static constexpr float DefaultAspectRatio = 2.164251f;
    static constexpr float DefaultInitSize = 5.0f;
    static constexpr float CameraZ = -60.000004f;
    // Half the visible height the layout needs: the cards' top edge, the hand slots' bottom edge
    // and the level screen's top bar, seen from the table's centre line.
    static constexpr float MinOrthographicSize = 19.0f;

    engine::Ref<engine::SceneObject> InGameBackGroundTrans;  // set in the scene

    // Half the visible height for a screen of this size in pixels.
    static float OrthographicSizeFor(float width, float height);
    // Fits the camera to the screen as it is now and raises CoreEvents.OnInGameCameraSizeSet.
    void FitToScreen();
    // Fits again if the screen has changed size since the last fit.
    void RefitIfScreenChanged();

protected:
    // Takes the camera and moves it to its depth; the background stays where it was.
    void OnCreate() override;
    void OnActivate() override;
    // The first fit.
    void OnStart() override;

private:
    engine::Ref<engine::Camera> _camera;
    glm::ivec2 _fittedScreen{0};
};

}  // namespace UI::InGame
