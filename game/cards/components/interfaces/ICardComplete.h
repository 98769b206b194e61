#pragma once

namespace Cards::CardComponents::Interfaces {

// Takes a card that has reached 2048 out of play.
class ICardComplete {
public:
    virtual ~ICardComplete() = default;
    virtual void CompleteThisCard() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
