#pragma once

namespace Cards {

// The card types by TypeID: 1 to 11 are the numbered cards 2 to 2048, None asks a level for a
// random numbered card.
enum class CardEditorType : int {
    None = 0,
    C2 = 1,
    C4 = 2,
    C8 = 3,
    C16 = 4,
    C32 = 5,
    C64 = 6,
    C128 = 7,
    C256 = 8,
    C512 = 9,
    C1024 = 10,
    C2048 = 11,
    Hammer = 12,
    WildCard = 13,
    BombCard = 14,
    AscendingCard = 15,
    DescendingCard = 16,
};

}  // namespace Cards
