#pragma once
#include "engine/core/Component.h"

namespace UI::InGame {

// A banner or picture that shows itself once: the end of its animation switches it off again.
class StreakImg : public engine::Component {
public:
    static constexpr const char* AnimationFinishEvent = "OnAnimationFinish";

    // Called by the event at the end of the animation.
    void OnAnimationFinish();

protected:
    // Answers its animator's end event.
    void OnCreate() override;
};

}  // namespace UI::InGame
