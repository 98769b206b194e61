#pragma once
#include "game/cards/components/ascending_descending/SteppingCardCounter.h"

namespace Cards::CardComponents::AscendingDescendingCards {

// Goes one value up each time: 2, 4 ... 1024, then 2 again.
class AscendingCardCounter final : public SteppingCardCounter {
public:
    AscendingCardCounter() : SteppingCardCounter(+1) {}
    void Ascend() { Step(); }
};

}  // namespace Cards::CardComponents::AscendingDescendingCards
