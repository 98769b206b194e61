#pragma once
#include "game/cards/components/CardInputSensor.h"

namespace Cards::CardComponents::WildCards {

// A wild card waiting in its slot is invisible (the slot shows its picture); picked up, it shows.
class WildCardInputSensor : public CardInputSensor {
protected:
    void OnMouseDownOnMe() override;
};

}  // namespace Cards::CardComponents::WildCards
