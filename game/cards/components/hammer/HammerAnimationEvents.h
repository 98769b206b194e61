#pragma once
#include "engine/core/Channel.h"
#include "engine/core/Component.h"

namespace Cards::CardComponents::HammerCards {

// The moments of the hammer's hit clip, told to whoever strikes with it.
class HammerAnimationEvents : public engine::Component {
public:
    // Names of the clip events that call the two operations below.
    static constexpr const char* HitEvent = "AE_OnHammerAnimHit";
    static constexpr const char* HitCompleteEvent = "AE_OnHammerHitAnimComplete";

    engine::Channel<> OnHammerAnimHit;          // the head meets the ice
    engine::Channel<> OnHammerHitAnimComplete;  // the swing has ended

    void AE_OnHammerAnimHit() { OnHammerAnimHit.Invoke(); }
    void AE_OnHammerHitAnimComplete() { OnHammerHitAnimComplete.Invoke(); }

protected:
    // Hooks the two operations to the clip events of the animator on this object.
    void OnCreate() override;
};

}  // namespace Cards::CardComponents::HammerCards
