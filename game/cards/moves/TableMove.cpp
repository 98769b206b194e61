/*
 * Writes a move as a short line of text, using only the indices its kind fills in, so unused -1
 * values don't show: TableToSlot(4, 2) gives "card 4 -> slot 2".
 */
#include "game/cards/moves/TableMove.h"

namespace Cards {

std::string TableMove::ToString() const {
    switch (What) {
        case Kind::TableToSlot: return "card " + std::to_string(Card) + " -> slot " + std::to_string(To);
        case Kind::DeckToSlot: return "deck -> slot " + std::to_string(To);
        case Kind::HandToSlot: return "slot " + std::to_string(From) + " -> slot " + std::to_string(To);
        case Kind::WildToSlot: return "wild card -> slot " + std::to_string(To);
        case Kind::TapDeck: return "tap deck";
        case Kind::DiscardTable: return "discard card " + std::to_string(Card);
        case Kind::DiscardHand: return "discard slot " + std::to_string(From);
    }
    // Reached only when What holds a value outside the enumerators.
    return "?";
}

}  // namespace Cards
