#pragma once
#include <glm/glm.hpp>

#include "engine/core/Ref.h"
#include "game/ui/common/GameButton.h"

namespace engine {
class Camera;
class Canvas;
class UIRect;
}  // namespace engine
namespace Items {
class ItemUpgradeManager;
}

namespace UI::MainMenu::Buttons {

// A button that floats over an item slot: the slot is the first one among its parents, the
// canvas it is drawn on another. Before its first frame it moves over the slot's place as the
// main camera sees it, held a little inside the canvas so it can always be pressed.
class ItemSlotButton : public UI::GameButton {
public:
    // Reference units kept at least between the button's centre and the canvas's edge.
    static constexpr float EdgeMargin = 35.0f;
    static constexpr int MaxLifts = 8;

    Items::ItemUpgradeManager* RelatedItemUpgradeManager();
    // Over the slot's place on the screen, inside the canvas.
    void PlaceOverSlot();

protected:
    // Takes its slot, its canvas, its rectangle and the main camera.
    void OnCreate() override;
    void OnStart() override { PlaceOverSlot(); }

private:
    static void KeepInside(engine::UIRect& rect, glm::vec2 canvasSize);
    // Another floating button on the screen that this one lies over, if any.
    engine::UIRect* OverlappedButton(engine::UIRect& rect) const;

    engine::Ref<Items::ItemUpgradeManager> _relatedItemUpgradeManager;
    engine::Ref<engine::Canvas> _myCanvas;
    engine::Ref<engine::UIRect> _myRectTransform;
    engine::Ref<engine::Camera> _mainCam;
};

}  // namespace UI::MainMenu::Buttons
