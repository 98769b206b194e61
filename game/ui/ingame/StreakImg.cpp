/*
 * Hooks the animator's finish event at creation, so the picture switches off its own object when
 * the animation ends; without an animator it logs and stays on.
 */
#include "game/ui/ingame/StreakImg.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"

namespace UI::InGame {

void StreakImg::OnCreate() {
    if (engine::Animator* animator = GetComponent<engine::Animator>())
        animator->RegisterEvent(AnimationFinishEvent, *this, [this] { OnAnimationFinish(); });
    else engine::Log::Warning("The picture \"" + GetObject().Name + "\" has no animation to end it; it stays shown");
}

void StreakImg::OnAnimationFinish() { GetObject().SetActive(false); }

}  // namespace UI::InGame
