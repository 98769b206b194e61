/*
 * Keeps references to the overlay parts of the level scene and fits them to a new layout.
 * AddInGameLayoutSwitch looks the parts up by name once, and LayOutOverlay then applies a layout
 * to whichever were found. An absent object is logged at the lookup and its reference left empty,
 * so only its own step is skipped.
 */
#include "content/scenes/InGameLayoutSwitch.h"

#include <string>

#include "content/scenes/InGameScene.h"
#include "content/tutorials/InGameHints.h"
#include "content/ui/UiFactory.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"
#include "game/ui/ingame/InGameCameraManager.h"

namespace content {

void InGameLayoutSwitch::LayOutOverlay(const TableLayout& layout) {
    if (engine::UIRect* bar = LevelBar.Get()) {
        bar->SetAnchoredPosition({layout.TitleX, TableLayout::TopBarButtonY});
        // Only the width follows the layout; the height is read back from the bar and kept.
        bar->SetSize({layout.TitleWidth, bar->Size().y});
    }
    if (engine::UIText* title = LevelTitle.Get()) title->FontSize = layout.TitleFontSize;
    if (engine::UIRect* gold = GoldBar.Get()) gold->SetAnchoredPosition(layout.GoldBar);
    if (engine::UIRect* rewards = Streak2048.Get()) rewards->SetAnchoredPosition(layout.Streak2048);
    // Each direct child with a UIRect gets the same placement, so any other element put on this
    // canvas would be moved onto the panels.
    if (engine::SceneObject* hints = HintCanvas.Get())
        for (engine::Transform* child : hints->GetTransform().Children())
            if (auto* panel = child->GetObject().GetComponent<engine::UIRect>())
                UiFactory::Place(*panel, InGameHints::PanelPlacement(layout));
    if (UI::InGame::InGameCameraManager* camera = Camera.Get()) {
        camera->TopBarHeight = layout.TopBarHeight;
        camera->BottomBandHeight = layout.HintBand;
    }
}

namespace {

engine::SceneObject* Find(engine::World& world, const std::string& name) {
    engine::SceneObject* object = world.FindObject(name);
    if (!object) engine::Log::Error("The level scene has no \"" + name + "\"; it stays where it is when the window turns");
    return object;
}

template <class T>
T* Find(engine::World& world, const std::string& name) {
    // This calls the plain Find, as T cannot be deduced from the arguments. An object that is
    // there but lacks the component gives null without a log line.
    engine::SceneObject* object = Find(world, name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void AddInGameLayoutSwitch(engine::World& world) {
    auto& layout = world.CreateObject(TableLayoutSwitch::ObjectName).AddComponent<InGameLayoutSwitch>();
    FindTheTable(world, layout);
    layout.LevelBar = Find<engine::UIRect>(world, InGameScene::LevelBarName);
    layout.LevelTitle = Find<engine::UIText>(world, InGameScene::LevelTitleName);
    layout.GoldBar = Find<engine::UIRect>(world, InGameScene::GoldBarName);
    layout.Streak2048 = Find<engine::UIRect>(world, InGameScene::Streak2048Name);
    layout.HintCanvas = Find(world, InGameHints::CanvasName);
}

}  // namespace content
