#pragma once
#include "content/scenes/TableLayoutSwitch.h"
#include "engine/core/Ref.h"

namespace engine {
class SceneObject;
class UIRect;
class UIText;
class World;
}  // namespace engine

namespace content {

// The level's switch: over the table, its title bar, the gold, the 2048 rewards and the hint
// panels follow the layout, and so do the bars the camera keeps the table clear of.
class InGameLayoutSwitch : public TableLayoutSwitch {
public:
    // --- set in the scene
    engine::Ref<engine::UIRect> LevelBar;
    engine::Ref<engine::UIText> LevelTitle;
    engine::Ref<engine::UIRect> GoldBar;
    engine::Ref<engine::UIRect> Streak2048;
    engine::Ref<engine::SceneObject> HintCanvas;  // it holds the hint panels and nothing else

protected:
    void LayOutOverlay(const TableLayout& layout) override;
};

// The level scene's switch, once everything it lays out is built.
void AddInGameLayoutSwitch(engine::World& world);

}  // namespace content
