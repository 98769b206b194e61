#pragma once
#include <array>

#include "content/scenes/TableLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class QuadRenderer;
class SceneObject;
class UIRect;
class UIText;
class World;
}  // namespace engine

namespace UI::InGame {
class InGameCameraManager;
}

namespace content {

// Lays the level out again in the middle of play whenever the window turns from upright to
// wider than tall or back (a resize, full screen): the places beside the table go where the new
// layout has them and the cards on them go along, resting or on their way there; the hint
// finger, the felt, the overlay's pieces that follow the layout and the camera's frame follow.
// The table's own cards lie in the same place in both layouts. The camera fits after it, once
// for each change of the screen.
class TableLayoutSwitch : public engine::Component {
public:
    // --- set in the scene
    std::array<engine::Ref<engine::SceneObject>, TableLayout::HandSlotCount> HandSlots;
    engine::Ref<engine::SceneObject> Deck;
    engine::Ref<engine::SceneObject> DeckOpenCardPlace;
    engine::Ref<engine::SceneObject> DeckCardStartPoint;
    engine::Ref<engine::SceneObject> WildCardSlot;
    engine::Ref<engine::SceneObject> DiscardSlot;
    engine::Ref<engine::QuadRenderer> Felt;
    engine::Ref<UI::InGame::InGameCameraManager> Camera;
    engine::Ref<engine::UIRect> LevelBar;
    engine::Ref<engine::UIText> LevelTitle;
    engine::Ref<engine::UIRect> GoldBar;
    engine::Ref<engine::UIRect> Streak2048;
    engine::Ref<engine::SceneObject> HintCanvas;  // it holds the hint panels and nothing else

    // Switches when the screen as it is now asks for the other layout, then has the camera fit.
    void FitToScreen();

protected:
    // Notes the layout the scene was built in.
    void OnCreate() override;
    // Follows the screen's shape while active.
    void OnActivate() override;

private:
    void SwitchTo(const TableLayout& layout);
    void MovePlacesAndTheirCards(const TableLayout& from, const TableLayout& to);
    // A hint finger showing a place shows it where it lies now.
    void MoveTheFingersPoints(const TableLayout& from, const TableLayout& to);
    void LayOutFelt();
    void LayOutOverlay();
    void FrameTable();

    TableLayout _layout;
};

// The level scene's switch, once everything it lays out is built.
void AddTableLayoutSwitch(engine::World& world);

}  // namespace content
