#pragma once

namespace content {

// The level editor "LevelEditor", reached from the command line only (`parlour --edit N`): the
// table as a level file lays it out, the red rectangle of what the table camera shows on a
// phone, the outlines of the deck, the helper slots and the hand row, a palette of every kind of
// card, and the side panel.
struct LevelEditorScene {
    static constexpr const char* Name = "LevelEditor";
    // The level file the scene opens, from the assets folder the game reads.
    static inline int LevelToEdit = 1;
};

// Registers the scene under its name.
void RegisterLevelEditorScene();

}  // namespace content
