#pragma once
#include "game/cards/components/CardCreator.h"

namespace Cards::CardComponents::WildCards {

// A wild card made for a slot waits there invisibly: the slot shows its own picture.
class WildCardCreator : public CardCreator {
public:
    using CardCreator::CreateSpecificCard;
    void CreateSpecificCard(int typeID, CardPlace cardPlace, bool isClosed, int layerZ) override;
};

}  // namespace Cards::CardComponents::WildCards
