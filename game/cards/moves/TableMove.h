#pragma once
#include <cstdint>
#include <string>

namespace Cards {

// One thing a player can do at the table. The move chooser and the level tools' fast model
// both speak of moves this way. Card names a table card (for the chooser its place among the
// open cards it was shown, for the model its place in the level file); From and To index the
// hand slots.
struct TableMove {
    enum class Kind : uint8_t {
        TableToSlot,   // an open table card onto hand slot To
        DeckToSlot,    // the deck's open card onto hand slot To
        HandToSlot,    // the card of hand slot From onto hand slot To
        WildToSlot,    // a wild card of the player's stock onto hand slot To
        TapDeck,       // open the next deck card
        DiscardTable,  // throw an open table card away
        DiscardHand,   // throw the card of hand slot From away
    };

    Kind What = Kind::TapDeck;
    int8_t Card = -1;
    int8_t From = -1;
    int8_t To = -1;

    static TableMove TableToSlot(int card, int slot) { return {Kind::TableToSlot, int8_t(card), -1, int8_t(slot)}; }
    static TableMove DeckToSlot(int slot) { return {Kind::DeckToSlot, -1, -1, int8_t(slot)}; }
    static TableMove HandToSlot(int from, int to) { return {Kind::HandToSlot, -1, int8_t(from), int8_t(to)}; }
    static TableMove WildToSlot(int slot) { return {Kind::WildToSlot, -1, -1, int8_t(slot)}; }
    static TableMove TapDeck() { return {Kind::TapDeck, -1, -1, -1}; }
    static TableMove DiscardTable(int card) { return {Kind::DiscardTable, int8_t(card), -1, -1}; }
    static TableMove DiscardHand(int slot) { return {Kind::DiscardHand, -1, int8_t(slot), -1}; }

    std::string ToString() const;
    bool operator==(const TableMove&) const = default;
};

}  // namespace Cards
