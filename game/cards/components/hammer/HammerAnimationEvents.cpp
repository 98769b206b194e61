/*
 * Ties two named clip events of the animator on this object to the two channels, so listeners need
 * not know the animator; without one it logs an error and registers nothing.
 */
#include "game/cards/components/hammer/HammerAnimationEvents.h"

#include "engine/anim/Animator.h"
#include "engine/platform/Log.h"

namespace Cards::CardComponents::HammerCards {

void HammerAnimationEvents::OnCreate() {
    auto* animator = GetComponent<engine::Animator>();
    if (!animator) {
        engine::Log::Error("The hammer '" + GetObject().Name + "' has no animator: its strike never lands");
        return;
    }
    animator->RegisterEvent(HitEvent, *this, [this] { AE_OnHammerAnimHit(); });
    animator->RegisterEvent(HitCompleteEvent, *this, [this] { AE_OnHammerHitAnimComplete(); });
}

}  // namespace Cards::CardComponents::HammerCards
