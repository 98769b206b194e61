#pragma once
#include <array>

#include "content/scenes/TableLayout.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class QuadRenderer;
class SceneObject;
class World;
}  // namespace engine

namespace UI::InGame {
class InGameCameraManager;
}

namespace content {

// Lays the table out again in the middle of play whenever the window turns from upright to
// wider than tall or back (a resize, full screen): the places beside the table go where the new
// layout has them and the cards on them go along, resting or on their way there; the finger,
// the felt, the camera's frame and the scene's own overlay follow. The table's own cards lie in
// the same place in both layouts. The camera fits after it, once for each change of the screen.
// The level and the tutorial are laid on the same table; each scene says how its overlay follows.
class TableLayoutSwitch : public engine::Component {
public:
    static constexpr const char* ObjectName = "TableLayoutSwitch";

    // --- set in the scene (FindTheTable)
    std::array<engine::Ref<engine::SceneObject>, TableLayout::HandSlotCount> HandSlots;
    engine::Ref<engine::SceneObject> Deck;
    engine::Ref<engine::SceneObject> DeckOpenCardPlace;
    engine::Ref<engine::SceneObject> DeckCardStartPoint;
    engine::Ref<engine::SceneObject> WildCardSlot;
    engine::Ref<engine::SceneObject> DiscardSlot;
    engine::Ref<engine::QuadRenderer> Felt;
    engine::Ref<UI::InGame::InGameCameraManager> Camera;

    // Switches when the screen as it is now asks for the other layout, then has the camera fit.
    void FitToScreen();

protected:
    // Notes the layout the scene was built in.
    void OnCreate() override;
    // Follows the screen's shape while active.
    void OnActivate() override;
    // The scene's pieces over the table that follow the layout, before the camera fits.
    virtual void LayOutOverlay(const TableLayout& layout) = 0;
    const TableLayout& Layout() const { return _layout; }

private:
    void SwitchTo(const TableLayout& layout);
    void MovePlacesAndTheirCards(const TableLayout& from, const TableLayout& to);
    // A finger showing a place shows it where it lies now.
    void MoveTheFingersPoints(const TableLayout& from, const TableLayout& to);
    void LayOutFelt();
    void FrameTable();

    TableLayout _layout;
};

// Gives the scene's switch the table it lays out and the camera that fits after it, once they
// are built; a missing piece is logged and stays where it is when the window turns.
void FindTheTable(engine::World& world, TableLayoutSwitch& layoutSwitch);

}  // namespace content
