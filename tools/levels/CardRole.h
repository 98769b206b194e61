#pragma once
#include <cstdint>

#include "tools/levels/CardType.h"

namespace LevelTools {

// What a place of a layout is given while a level is designed.
enum class CardRole : uint8_t { Fixed, Random, Ascending, Descending, Hammer, Bomb, Wild };

// The type number a role writes into the level file (a fixed card's value is planned later).
inline int TypeOfRole(CardRole role) {
    switch (role) {
        case CardRole::Fixed: return CardType::First;
        case CardRole::Random: return CardType::Random;
        case CardRole::Ascending: return CardType::Ascending;
        case CardRole::Descending: return CardType::Descending;
        case CardRole::Hammer: return CardType::Hammer;
        case CardRole::Bomb: return CardType::Bomb;
        case CardRole::Wild: return CardType::Wild;
    }
    return CardType::First;
}

}  // namespace LevelTools
