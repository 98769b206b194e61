#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "game/cards/moves/TableMove.h"

namespace Cards {

// What a player sees of a level, as a player sees it: the face-up cards it may pick
// up, the hand slots, the deck, and the wild cards and discards beside the table. Values are
// card types (1 = 2 ... 10 = 1024). Closed cards show nothing but how many there are.
struct TableView {
    static constexpr int WildCard = 13;

    struct TableCard {
        int Value = 0;
        glm::vec3 At{0.0f};
        int Uncovers = 0;       // closed cards this one alone still covers
        int BombMovesLeft = 0;  // the smallest count of a bomb it covers; 0 when it covers none
        bool operator==(const TableCard&) const = default;
    };
    struct HandSlot {
        int Value = 0;          // 0: empty
        bool Locked = false;    // takes no card
        bool CanTake = false;   // its card may be merged onto
        bool CanGive = false;   // its card may be picked up
        glm::vec3 At{0.0f};
        bool operator==(const HandSlot&) const = default;
    };

    bool CanInput = false;
    std::vector<TableCard> Open;  // face-up table cards the player may pick up
    int CardsOnTable = 0;
    std::vector<HandSlot> Hand;

    int DeckTop = 0;  // the deck's open card, 0 when none can be picked up
    glm::vec3 DeckTopAt{0.0f};
    bool DeckInPlay = false;
    int DeckClosed = 0;
    glm::vec3 DeckTapAt{0.0f};

    int WildCards = 0;  // waiting in the wild card slot
    glm::vec3 WildCardAt{0.0f};
    bool DiscardInPlay = false;
    int Discards = 0;  // 0 also when the discard slot is out of play
    glm::vec3 DiscardAt{0.0f};

    // Where a finger makes a move of this table: a drag from one point to the other, or a tap.
    struct Gesture {
        glm::vec3 From{0.0f};
        glm::vec3 To{0.0f};
        bool IsTap = false;
    };
    Gesture GestureOf(const TableMove& move) const;

    // The level (or the tutorial's lesson) as it stands; an empty view (CanInput false) when no
    // table is in play.
    static TableView Read();

    // The same table: a move between the two changed nothing.
    bool operator==(const TableView&) const = default;
};

}  // namespace Cards
