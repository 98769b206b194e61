/*
 * Loads a counter card in three steps: the inherited PlaceCard, a random value if the card has a
 * creator, and last the frozen count from the record.
 */
#include "game/cards/components/ascending_descending/CounterCardLoader.h"

#include "game/cards/Card.h"
#include "game/cards/LevelData.h"
#include "game/cards/components/interfaces/ICardCreator.h"

namespace Cards::CardComponents::AscendingDescendingCards {

void CounterCardLoader::LoadCard(const LevelEditors::SavingSystem::CardData& cardData) {
    PlaceCard(cardData);
    if (_myCard->CardCreator) _myCard->CardCreator->CreateRandomCard();
    _myCard->SetFrozenCount(cardData.FrozenCount);
}

}  // namespace Cards::CardComponents::AscendingDescendingCards
