#pragma once

namespace Cards {
class HandSlot;
}

namespace Cards::CardComponents::Interfaces {

// Lets go of a dragged card, or puts it straight into a hand slot.
class ICardDropper {
public:
    virtual ~ICardDropper() = default;
    virtual void DropThisCard() = 0;
    virtual void PutCardInHandSlot(HandSlot* thisHandSlot) = 0;
};

}  // namespace Cards::CardComponents::Interfaces
