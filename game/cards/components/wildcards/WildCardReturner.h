#pragma once
#include "game/cards/components/CardReturner.h"

namespace Cards::CardComponents::WildCards {

// A wild card that goes back to its slot unused turns invisible again: the slot shows its own
// picture. One that has been merged into is an ordinary card by now and stays visible.
class WildCardReturner : public CardReturner {
public:
    void ReturnBackToInit() override;
};

}  // namespace Cards::CardComponents::WildCards
