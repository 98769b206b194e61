#pragma once

namespace Cards::CardComponents::Interfaces {

// Records a card's resting pose and puts the card back into it.
class ICardReturner {
public:
    virtual ~ICardReturner() = default;
    virtual void SetCurrentAsInitTrans() = 0;
    virtual void ReturnBackToInit() = 0;
};

}  // namespace Cards::CardComponents::Interfaces
