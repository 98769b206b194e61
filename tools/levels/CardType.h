#pragma once
#include "game/cards/CardList.h"

namespace LevelTools {

// The card type numbers of the table, and what they mean for a level's cards.
struct CardType {
    static constexpr int Random = 0;
    static constexpr int First = 1;        // value 2
    static constexpr int Largest = Cards::CardList::LargestRestingID;  // value 1024, the largest a card is dealt with
    static constexpr int Complete = Cards::CardList::Card2048ID;       // value 2048, which leaves play at once
    static constexpr int Hammer = 12;
    static constexpr int Wild = Cards::CardList::WildCardID;
    static constexpr int Bomb = 14;
    static constexpr int Ascending = 15;
    static constexpr int Descending = 16;
    static constexpr int Count = 17;

    static bool IsNumbered(int typeID) { return typeID >= First && typeID <= Complete; }
    static int Value(int typeID) { return 1 << typeID; }
};

}  // namespace LevelTools
