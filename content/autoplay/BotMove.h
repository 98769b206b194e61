#pragma once
#include <string>

namespace content {

// One thing the autoplay bot does at the table. Card is an index into the view's open cards,
// From and To index the hand slots.
struct BotMove {
    enum class Kind { TableToSlot, DeckToSlot, HandToSlot, WildToSlot, TapDeck, DiscardTable, DiscardHand };

    Kind What = Kind::TapDeck;
    int Card = -1;
    int From = -1;
    int To = -1;

    std::string ToString() const;
};

}  // namespace content
