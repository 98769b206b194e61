#pragma once

namespace Cards {

// Whether the level has come to a dead end: no move is left that changes the table. Every hand
// slot in play is full with no two cards alike, no face-up card can go into the hand, the deck
// is empty or out of play, no discard can be spent and no wild card waits. Locked slots take no
// card. A plain question about the table as it lies now; it changes nothing.
class DeadEnd {
public:
    static bool IsReached();
};

}  // namespace Cards
