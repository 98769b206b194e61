#pragma once
#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardInputSensor.h"

namespace Cards::CardComponents::HammerCards {

// A hammer card is never pressed, dragged or dropped: it moves by itself.
class HammerCardInputSensor : public engine::Component, public Interfaces::ICardInputSensor {
public:
    void DisableScript() override { SetEnabled(false); }
};

}  // namespace Cards::CardComponents::HammerCards
