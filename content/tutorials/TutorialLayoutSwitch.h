#pragma once
#include <vector>

#include "content/scenes/TableLayoutSwitch.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class UIRect;
class World;
}  // namespace engine

namespace content {

// The tutorial's switch: over the table, the lessons' panels follow the layout. The top bar is
// the same in both.
class TutorialLayoutSwitch : public TableLayoutSwitch {
public:
    // Upright, a panel lies across the empty band between the lesson's cards and the deck's row,
    // a little below the middle of the screen whatever its shape. A wide table's lessons fill
    // the middle of the screen: there the panels lie along the bottom, as the level's hints do.
    static constexpr float UprightPanelAnchorY = 0.48f;
    static Placement PanelFor(const TableLayout& layout);

    std::vector<engine::Ref<engine::UIRect>> Panels;  // set in the scene

protected:
    void LayOutOverlay(const TableLayout& layout) override;
};

// The tutorial scene's switch, once the table and the panels are built.
void AddTutorialLayoutSwitch(engine::World& world, const std::vector<engine::SceneObject*>& panels);

}  // namespace content
