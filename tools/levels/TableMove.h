#pragma once
#include <cstdint>
#include <string>

namespace LevelTools {

// One thing the player can do at the table.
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

    std::string ToString() const {
        switch (What) {
            case Kind::TableToSlot: return "card " + std::to_string(Card) + " -> slot " + std::to_string(To);
            case Kind::DeckToSlot: return "deck -> slot " + std::to_string(To);
            case Kind::HandToSlot: return "slot " + std::to_string(From) + " -> slot " + std::to_string(To);
            case Kind::WildToSlot: return "wild card -> slot " + std::to_string(To);
            case Kind::TapDeck: return "tap deck";
            case Kind::DiscardTable: return "discard card " + std::to_string(Card);
            case Kind::DiscardHand: return "discard slot " + std::to_string(From);
        }
        return "?";
    }
};

}  // namespace LevelTools
