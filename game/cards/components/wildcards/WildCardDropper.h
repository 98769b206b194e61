#pragma once
#include "game/cards/components/CardDropper.h"

namespace Cards::CardComponents::WildCards {

// A wild card that nothing has merged into yet only merges into the card of a full hand slot,
// raising it one value; anywhere else it goes back to the wild card slot. Once merged into it is
// an ordinary card.
class WildCardDropper : public CardDropper {
public:
    void DropThisCard() override;
};

}  // namespace Cards::CardComponents::WildCards
