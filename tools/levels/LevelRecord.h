#pragma once
#include <vector>

#include "tools/levels/CardRecord.h"

namespace LevelTools {

// A whole level file: its number, the deck's size and the table's cards in creation order.
struct LevelRecord {
    int LevelIndex = 0;
    int DeckSize = 0;
    std::vector<CardRecord> Cards;
};

}  // namespace LevelTools
