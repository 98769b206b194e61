#pragma once

namespace Cards {

// Where a card lies. A new card starts on the table; Destroyed is final.
enum class CardPlace : int {
    InTable = 0,
    InDeck = 1,
    InHand = 2,
    WildCardSlot = 3,
    Destroyed = 4,
};

}  // namespace Cards
