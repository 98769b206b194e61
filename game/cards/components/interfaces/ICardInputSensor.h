#pragma once

namespace Cards::CardComponents::Interfaces {

// The card's reaction to the pointer; switching it off makes the card unpickable.
class ICardInputSensor {
public:
    virtual ~ICardInputSensor() = default;
    virtual void DisableScript() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
