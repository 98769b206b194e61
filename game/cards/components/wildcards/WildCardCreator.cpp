/*
 * Changes only the overload that takes a place but no hand slot: the base creation runs first, and
 * the finished card is hidden last.
 */
#include "game/cards/components/wildcards/WildCardCreator.h"

#include "game/cards/Card.h"

namespace Cards::CardComponents::WildCards {

void WildCardCreator::CreateSpecificCard(int typeID, CardPlace cardPlace, bool isClosed, int layerZ) {
    CardCreator::CreateSpecificCard(typeID, cardPlace, isClosed, layerZ);
    _myCard->Hide();
}

}  // namespace Cards::CardComponents::WildCards
