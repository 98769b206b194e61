#pragma once
#include <optional>

#include "game/cards/moves/TableMove.h"
#include "game/cards/moves/TableView.h"

namespace Cards {

// Picks a player's next move from what lies face up: the autoplay bot plays it. It weighs each
// move by the best position it leads to within two moves (a card the deck turns up is not
// guessed at): cards off the table count most, then a free hand slot, cards that can merge, and
// the helpers kept for later. So it merges first, keeps a slot free while it can, and turns to
// the deck, a wild card or a discard when nothing else moves the level on.
class MoveChooser {
public:
    // The move to make, or nothing when no move is left (no helper either).
    static std::optional<TableMove> Choose(const TableView& table);
};

}  // namespace Cards
