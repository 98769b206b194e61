#pragma once
#include <optional>

#include "content/autoplay/BotMove.h"
#include "content/autoplay/TableView.h"

namespace content {

// Picks the autoplay's next move from what lies face up. It weighs each move by the best
// position it leads to within two moves (a card the deck turns up is not guessed at): cards
// off the table count most, then a free hand slot, cards that can merge, and the helpers kept
// for later. So it
// merges first, keeps a slot free while it can, and turns to the deck, a wild card or a
// discard when nothing else moves the level on.
class AutoplayBot {
public:
    // The move to make, or nothing when no move is left (no helper either).
    static std::optional<BotMove> Choose(const TableView& table);
};

}  // namespace content
