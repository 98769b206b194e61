#pragma once

namespace Core {

// The game's sound effects; each names the clip field of the same name on SoundManager.
enum class Sounds : int {
    CardOpenLongSFX = 0,
    CardOpenShortSFX = 1,
    GameFailSFX = 2,
    GoldIncomeSFX = 3,
    NewItemAppearSFX = 4,
    WinSFX = 5,
    ComboMerge = 6,
    CardComplete2048 = 7,
    WildCardCollect = 8,
    PutInSlot = 9,
    Discard = 10,
};

// The two pieces of background music.
enum class Musics : int {
    InGameMusic = 0,
    MetaMusic = 1,
};

}  // namespace Core
