#pragma once
#include <string>

#include "content/scenes/TableLayout.h"
#include "content/ui/UiFactory.h"

namespace engine {
class QuadRenderer;
class SceneObject;
class World;
}  // namespace engine

namespace UI::InGame {
class InGameCameraManager;
}

namespace content {

// The level screen "InGame": the table camera over the felt, the dealing point, the level
// driver, the card registry and the input gate, the row of hand slots, the discard slot, the
// places of the deck and the wild card slot, and the screen's top bar.
struct InGameScene {
    static constexpr const char* MainCameraName = "Main Camera";
    static constexpr const char* BackgroundName = "InGameBackGround";
    static constexpr const char* CardsStartPointName = "CardsStartPoint";
    static constexpr const char* HandSlotManagerName = "HandSlotManager";
    static constexpr const char* DiscardSlotName = "DiscardSlot";
    static constexpr const char* DeckName = "Deck";
    static constexpr const char* DeckOpenCardPlaceName = "DeckOpenCardPlace";
    static constexpr const char* WildCardSlotName = "WildCardSlot";
    static constexpr const char* CanvasName = "InGameCanvas";
    static constexpr const char* BackButtonName = "BackBut";
    static constexpr const char* LevelBarName = "LevelBar";
    static constexpr const char* LevelTitleName = "CurrentLevelTmp";
    static constexpr const char* FeltName = "TableFelt";
    static constexpr const char* GoldBarName = "GoldBar";
    static constexpr const char* Streak2048Name = "Streak2048";
    static constexpr int HandSlotCount = 4;

    // The hand slot of this index in the row, from 0.
    static std::string HandSlotName(int index) { return "HandSlot" + std::to_string(index + 1); }
    // The layout of a level opened in this world's window.
    static TableLayout Layout(engine::World& world);
    // A button of the top bar, the given number of places in from the left (0) or right (1) corner.
    static Placement TopBarButton(float corner, int fromCorner);
    // The table camera keeps the table clear of a bar this far down from the top of the canvas
    // and of a band this high along its bottom (canvas units).
    static void KeepTableClearOf(engine::SceneObject& canvas, float topBarHeight, float bottomBand);
    // The table camera over the felt.
    static void BuildCamera(engine::World& world);
    // The felt where the layout has it, at its size, keeping its distance from the camera.
    static void LayFelt(engine::QuadRenderer& felt, const TableLayout& layout);
    // The part of the world the table camera frames in the layout, and by which rule.
    static void FrameTable(UI::InGame::InGameCameraManager& camera, const TableLayout& layout);
    // The table without a level: the input gate, the hand slots, the discard slot, the deck,
    // the wild card slot and the combo manager. The tutorial scene is laid on it too.
    static void BuildTable(engine::World& world);
};

// Registers the scene under its name.
void RegisterInGameScene();

}  // namespace content
