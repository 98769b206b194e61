/*
 * Points the inherited hint at the deck's slot; without a deck, nothing happens.
 */
#include "game/tutorials/DeckTut.h"

#include "game/cards/DeckManager.h"

namespace Tutorials {

void DeckTut::DoTutorial() {
    if (Cards::DeckManager* deck = DeckManager.Get()) ShowAt(deck->DeckSlotMidPos());
}

}  // namespace Tutorials
