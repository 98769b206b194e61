#pragma once
#include "engine/core/Channel.h"

namespace Cards {
class Card;
}

namespace Cards::Events {

class CardDestroyed : public engine::Channel<Card*> {};
class CardOpened : public engine::Channel<Card*> {};
class WildCardOpened : public engine::Channel<Card*> {};
class CardClosed : public engine::Channel<Card*> {};
class CardComplete : public engine::Channel<Card*> {};             // a card that has just become 2048
class CardRemovedFromTable : public engine::Channel<Card*> {};     // the card that left the table
class CardRemovedFromDeck : public engine::Channel<Card*> {};
class CardUsedFromWildCardSlot : public engine::Channel<Card*> {};
class CardPutInHandSlot : public engine::Channel<Card*> {};
class CardsMerged : public engine::Channel<Card*, Card*> {};       // the moved card, then the one it merged into
class CardConvertedToCoins : public engine::Channel<int> {};       // the coins for one converted card

// Every change of a card's place and state on the table; lives for the whole run.
class CardEvents {
public:
    CardEvents() = delete;

    static inline engine::Channel<> OnDeckCardStartedOpening;
    static inline engine::Channel<> OnDeckCardCompletedOpening;
    static inline CardDestroyed OnCardDestroyed;
    static inline CardOpened OnCardOpened;
    static inline CardOpened OnFrozenCardOpened;
    static inline WildCardOpened OnWildCardOpened;
    static inline CardClosed OnCardClosed;
    static inline CardComplete OnPreCardComplete;
    static inline CardRemovedFromTable OnCardUsedFromTable;
    static inline CardRemovedFromDeck OnCardUsedFromDeck;
    static inline CardUsedFromWildCardSlot OnCardUsedFromWildCardSlot;
    static inline CardPutInHandSlot OnCardPutInHandSlot;
    static inline CardsMerged OnCardsMerged;
    // The instance id of the hand slot or discard slot under the dragged card, 0 for none.
    static inline engine::Channel<int> OnCardHoverOnObject;
    static inline CardConvertedToCoins OnCardConvertedToCoins;
    static inline engine::Channel<> OnBreakFrozenAnimStarted;
    static inline engine::Channel<> OnBreakFrozenAnimFinished;
};

}  // namespace Cards::Events
