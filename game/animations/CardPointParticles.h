#pragma once
#include "engine/core/Component.h"

namespace Animations::Cards {

// The sparks a completed 2048 sends to its dot of the 2048 row; they shrink away on arrival.
// Without a 2048 row on screen they go at once.
class CardPointParticles : public engine::Component {
public:
    static constexpr float MoveDuration = 1.0f;

protected:
    // Starts the flight, or goes.
    void OnCreate() override;
};

}  // namespace Animations::Cards
