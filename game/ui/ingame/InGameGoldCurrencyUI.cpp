/*
 * Plays a particle effect over the gold icon when OnPlayerGoldSet is raised while the component is
 * active. The camera is taken on creation, OnStart moves the effect once to where the icon shows,
 * and the listener then only calls Play, ignoring the amount.
 */
#include "game/ui/ingame/InGameGoldCurrencyUI.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/events/CoreEvents.h"

namespace UI::InGame {

using Core::Events::CoreEvents;

void InGameGoldCurrencyUI::OnCreate() { _mainCamera = engine::Camera::Main(); }

void InGameGoldCurrencyUI::OnActivate() { CoreEvents::OnPlayerGoldSet.AddListener(this, &InGameGoldCurrencyUI::OnPlayerGoldSet); }

void InGameGoldCurrencyUI::OnDeactivate() {
    CoreEvents::OnPlayerGoldSet.RemoveListener(this, &InGameGoldCurrencyUI::OnPlayerGoldSet);
}

void InGameGoldCurrencyUI::OnStart() {
    engine::ParticleSystem* effect = GoldGainParticleSystem.Get();
    engine::SceneObject* icon = GoldImageTrans.Get();
    engine::Camera* camera = _mainCamera.Get();
    if (!effect || !icon || !camera) {
        engine::Log::Warning("The gold sparkle has no effect, icon or camera to show with");
        return;
    }
    // The icon's position is used as a screen point as it is; only z is replaced, by the depth at
    // which the effect stands.
    const glm::vec3 screen = icon->GetTransform().Position();
    effect->GetTransform().SetPosition(camera->ScreenToWorldPoint({screen.x, screen.y, EffectDepth}));
}

void InGameGoldCurrencyUI::OnPlayerGoldSet(int) {
    if (engine::ParticleSystem* effect = GoldGainParticleSystem.Get()) effect->Play();
}

}  // namespace UI::InGame
