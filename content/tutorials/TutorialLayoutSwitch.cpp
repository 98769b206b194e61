#include "content/tutorials/TutorialLayoutSwitch.h"

#include <algorithm>

#include "content/scenes/InGameScenePictures.h"
#include "content/tutorials/InGameHints.h"
#include "content/tutorials/TutorialLessons.h"
#include "content/tutorials/TutorialPieces.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/core/events/CoreEvents.h"
#include "game/ui/ingame/InGameCameraManager.h"

namespace content {

namespace {

// Canvas units kept free at the sides of a narrow screen and over the helpers' row.
constexpr float Margin = 10.0f;

float ScreenY(const engine::Camera& camera, float worldY) { return camera.WorldToScreenPoint({0.0f, worldY, 0.0f}).y; }

}  // namespace

Placement TutorialLayoutSwitch::PanelFor(const TableLayout& layout, const engine::Camera& camera, const engine::Canvas& canvas) {
    if (layout.Wide) return InGameHints::PanelPlacement(layout);
    const glm::vec2 screen = canvas.Size();
    const float unitsPerPixel = 1.0f / canvas.ScaleFactor();
    const glm::vec2 size{std::min(TutorialPieces::PanelSize.x, screen.x - 2 * Margin), TutorialPieces::PanelSize.y};
    // The band in canvas units from the bottom of the screen; the helpers' counters stand out
    // above their places.
    const float bandTop = ScreenY(camera, TutorialLessons::CardsBottom()) * unitsPerPixel;
    const float bandBottom = ScreenY(camera, layout.Deck.y + InGameScenePictures::CounterTop) * unitsPerPixel;
    // In its middle; where it is too short, just above the helpers' row, over the lowest cards'
    // lower edges rather than a place a card is dropped on.
    float centre = (bandTop + bandBottom) / 2;
    if (bandTop - bandBottom < size.y + 2 * Margin) centre = bandBottom + Margin + size.y / 2;
    centre = std::clamp(centre, size.y / 2, std::max(size.y / 2, screen.y - size.y / 2));
    return Placement::At({0.5f, 0.0f}, {0.0f, centre}, size);
}

void TutorialLayoutSwitch::OnActivate() {
    TableLayoutSwitch::OnActivate();
    Core::Events::CoreEvents::OnInGameCameraSizeSet.AddListener(this, &TutorialLayoutSwitch::OnInGameCameraSizeSet);
}

void TutorialLayoutSwitch::OnDeactivate() {
    Core::Events::CoreEvents::OnInGameCameraSizeSet.RemoveListener(this, &TutorialLayoutSwitch::OnInGameCameraSizeSet);
}

void TutorialLayoutSwitch::LayOutOverlay(const TableLayout& layout) { PlacePanels(layout); }

void TutorialLayoutSwitch::OnInGameCameraSizeSet() { PlacePanels(Layout()); }

void TutorialLayoutSwitch::PlacePanels(const TableLayout& layout) {
    UI::InGame::InGameCameraManager* manager = Camera.Get();
    const engine::Camera* camera = manager ? manager->GetComponent<engine::Camera>() : nullptr;
    const engine::Canvas* canvas = PanelCanvas.Get();
    if (!camera || !canvas) return;  // a table without its camera was logged when it was found
    const Placement placement = PanelFor(layout, *camera, *canvas);
    for (const engine::Ref<engine::UIRect>& ref : Panels)
        if (engine::UIRect* panel = ref.Get()) UiFactory::Place(*panel, placement);
}

void AddTutorialLayoutSwitch(engine::World& world, engine::SceneObject& canvas, const std::vector<engine::SceneObject*>& panels) {
    auto& layout = world.CreateObject(TableLayoutSwitch::ObjectName).AddComponent<TutorialLayoutSwitch>();
    FindTheTable(world, layout);
    layout.PanelCanvas = canvas.GetComponent<engine::Canvas>();
    for (engine::SceneObject* panel : panels) layout.Panels.emplace_back(panel->GetComponent<engine::UIRect>());
}

}  // namespace content
