#include "content/tutorials/TutorialLayoutSwitch.h"

#include "content/tutorials/InGameHints.h"
#include "content/tutorials/TutorialPieces.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"

namespace content {

Placement TutorialLayoutSwitch::PanelFor(const TableLayout& layout) {
    if (layout.Wide) return InGameHints::PanelPlacement(layout);
    return Placement::At({0.5f, UprightPanelAnchorY}, {0.0f, 0.0f}, TutorialPieces::PanelSize);
}

void TutorialLayoutSwitch::LayOutOverlay(const TableLayout& layout) {
    const Placement placement = PanelFor(layout);
    for (const engine::Ref<engine::UIRect>& ref : Panels)
        if (engine::UIRect* panel = ref.Get()) TutorialPieces::Place(*panel, placement);
}

void AddTutorialLayoutSwitch(engine::World& world, const std::vector<engine::SceneObject*>& panels) {
    auto& layout = world.CreateObject(TableLayoutSwitch::ObjectName).AddComponent<TutorialLayoutSwitch>();
    FindTheTable(world, layout);
    for (engine::SceneObject* panel : panels) layout.Panels.emplace_back(panel->GetComponent<engine::UIRect>());
}

}  // namespace content
