#pragma once

namespace LevelTools {

// What a player has beside the table in a level. On the first way through the levels the
// player's count of levels played equals the level number: the first level's hint locks every
// hand slot but the first, the deck comes into play at five levels played and the discard
// slot at ten. The wild card slot comes into play with the first wild card earned, so the
// stocks a player brings along are zero unless a check asks otherwise.
struct TableHelpers {
    static constexpr int HandSlots = 4;
    static constexpr int DeckLevel = 5;
    static constexpr int DiscardLevel = 10;

    int OpenHandSlots = HandSlots;
    bool Deck = true;
    bool DiscardSlot = true;
    int WildCards = 0;
    int Discards = 0;

    static TableHelpers ForLevel(int levelsPlayed) {
        TableHelpers helpers;
        helpers.OpenHandSlots = levelsPlayed == 1 ? 1 : HandSlots;
        helpers.Deck = levelsPlayed >= DeckLevel;
        helpers.DiscardSlot = levelsPlayed >= DiscardLevel;
        return helpers;
    }
};

}  // namespace LevelTools
