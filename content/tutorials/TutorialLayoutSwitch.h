#pragma once
#include <vector>

#include "content/scenes/TableLayoutSwitch.h"
#include "content/ui/UiFactory.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class Canvas;
class SceneObject;
class UIRect;
class World;
}  // namespace engine

namespace content {

// The tutorial's switch: over the table, the lessons' panels follow the layout and the camera's
// view of it. The top bar is the same in both.
class TutorialLayoutSwitch : public TableLayoutSwitch {
public:
    // Upright, a panel lies across the empty band between the lessons' cards and the helpers'
    // row, where the camera shows that band in this window, and never wider than the screen. A
    // wide table's lessons fill the middle of the screen: there the panels lie along the bottom,
    // as the level's hints do.
    static Placement PanelFor(const TableLayout& layout, const engine::Camera& camera, const engine::Canvas& canvas);

    // --- set in the scene
    std::vector<engine::Ref<engine::UIRect>> Panels;
    engine::Ref<engine::Canvas> PanelCanvas;

protected:
    // Follows each fit of the camera, the first one too.
    void OnActivate() override;
    void OnDeactivate() override;
    void LayOutOverlay(const TableLayout& layout) override;

private:
    void OnInGameCameraSizeSet();
    void PlacePanels(const TableLayout& layout);
};

// The tutorial scene's switch, once the table and the panels on their canvas are built. The
// panels are placed when the camera first frames the table.
void AddTutorialLayoutSwitch(engine::World& world, engine::SceneObject& canvas, const std::vector<engine::SceneObject*>& panels);

}  // namespace content
