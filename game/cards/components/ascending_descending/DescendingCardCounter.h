#pragma once
#include "game/cards/components/ascending_descending/SteppingCardCounter.h"

namespace Cards::CardComponents::AscendingDescendingCards {

// Goes one value down each time: 1024, 512 ... 2, then 1024 again.
class DescendingCardCounter final : public SteppingCardCounter {
public:
    DescendingCardCounter() : SteppingCardCounter(-1) {}
    void Descend() { Step(); }
};

}  // namespace Cards::CardComponents::AscendingDescendingCards
