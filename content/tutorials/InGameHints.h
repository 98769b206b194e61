#pragma once

#include "content/scenes/TableLayout.h"
#include "content/ui/UiFactory.h"

namespace engine {
class World;
}

namespace content {

// The level scene's hints and slot unlocking: the hint manager with its five hints, the slot
// manager, the finger and the hint panels. Needs the table's slots built first.
struct InGameHints {
    static constexpr const char* TutManagerName = "TutManager";
    static constexpr const char* CanvasName = "HintCanvas";

    static constexpr const char* MergeInfoText = "Drop a card with the same number on it to merge";
    static constexpr const char* EndGameInfoText = "Keep merging until the table is clear";
    static constexpr const char* DeckInfoText = "No move left? Tap the deck for a new card";
    static constexpr const char* DiscardInfoText = "Drag a card you don't need here to throw it away";
    static constexpr const char* WildCardInfoText = "Drop a wild card on a card in your hand to double it";
    static constexpr const char* Tut2048InfoText = "2048! That card is done and leaves the table";
    static constexpr const char* Tut2048ComboInfoText = "Every third 2048 wins a wild card, a discard or gold";

    // The panels lie along the bottom of the screen, where the table's layout keeps them clear
    // of the hand slots: the level's top is full.
    static Placement PanelPlacement(const TableLayout& layout);
};

void AddInGameHints(engine::World& world);

}  // namespace content
