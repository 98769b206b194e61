#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace UI::InGame {

// The sparkle over the gold icon whenever the player's gold changes.
class InGameGoldCurrencyUI : public engine::Component {
public:
    // How far in front of the camera the sparkle shows, world units.
    static constexpr float EffectDepth = 7.5f;

    // --- set in the scene
    engine::Ref<engine::ParticleSystem> GoldGainParticleSystem;
    engine::Ref<engine::SceneObject> GoldImageTrans;  // the gold icon on the screen

protected:
    // Takes the camera.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Places the sparkle in the world where the icon shows.
    void OnStart() override;

private:
    void OnPlayerGoldSet(int gold);

    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace UI::InGame
