#pragma once
#include "engine/core/Component.h"
#include "game/cards/components/interfaces/ICardInputSensor.h"

namespace Cards::CardComponents::BombCards {

// A bomb never reacts to the pointer.
class BombCardInputSensor : public engine::Component, public Interfaces::ICardInputSensor {
public:
    void DisableScript() override { SetEnabled(false); }
};

}  // namespace Cards::CardComponents::BombCards
