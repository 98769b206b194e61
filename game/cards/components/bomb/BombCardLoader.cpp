/*
 * Runs the plain card load first and then hands the record's RemainingMoves to the counter on the
 * same object; without a counter the card simply loads as a plain one.
 */
#include "game/cards/components/bomb/BombCardLoader.h"

#include "game/cards/LevelData.h"
#include "game/cards/components/bomb/BombCardCounter.h"

namespace Cards::CardComponents::BombCards {

void BombCardLoader::OnCreate() {
    CardLoader::OnCreate();
    _bombCardCounter = GetComponent<BombCardCounter>();
}

void BombCardLoader::LoadCard(const LevelEditors::SavingSystem::CardData& cardData) {
    CardLoader::LoadCard(cardData);
    if (_bombCardCounter) _bombCardCounter->SetRemainingMoves(cardData.RemainingMoves);
}

}  // namespace Cards::CardComponents::BombCards
