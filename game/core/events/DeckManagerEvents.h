#pragma once
#include "engine/core/Channel.h"

namespace Cards {
class Card;
}

namespace Cards::Events {

class DeckTopCardRefreshed : public engine::Channel<Card*> {};        // the deck's new open card
class DeckRemainingClosedCardsSpend : public engine::Channel<int> {}; // closed cards left in the deck

// The deck's open card and its closed cards.
class DeckManagerEvents {
public:
    DeckManagerEvents() = delete;

    static inline engine::Channel<> OnNewCardOpenedFromDeck;
    static inline engine::Channel<> OnCardCoinConvertingFinished;
    static inline DeckTopCardRefreshed OnDeckTopCardRefreshed;
    static inline DeckRemainingClosedCardsSpend OnDeckRemainingClosedCardsSpend;
};

}  // namespace Cards::Events
