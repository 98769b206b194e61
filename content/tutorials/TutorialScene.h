#pragma once

namespace content {

// The scene "Tutorial": the level's table without a level, the combo manager, the tutorial
// manager with its five lessons laid out below it, their panels, the finger and a way back.
struct TutorialScene {
    static constexpr const char* TutorialManagerName = "TutorialManager";
    static constexpr const char* CanvasName = "TutorialCanvas";
    static constexpr const char* Title = "How to play";

    static constexpr const char* MergeInfoText = "Drag the 2 into your hand, then drop equal numbers on it";
    static constexpr const char* WildCardInfoText = "Drop the wild card on your 4, then merge the 8s";
    static constexpr const char* DiscardInfoText = "Can't use a card? Drag it onto the discard slot";
    static constexpr const char* DeckInfoText = "The deck deals new cards: drop its 512 on yours";
    static constexpr const char* Info2048Text = "Merge the two 1024s to make a 2048";
    static constexpr const char* ClosingText = "Well done! You're ready to play";
};

void RegisterTutorialScene();

}  // namespace content
