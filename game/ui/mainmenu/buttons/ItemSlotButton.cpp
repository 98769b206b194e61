#include "game/ui/mainmenu/buttons/ItemSlotButton.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/meta/ItemUpgradeManager.h"

namespace UI::MainMenu::Buttons {

void ItemSlotButton::OnCreate() {
    GameButton::OnCreate();
    RelatedItemUpgradeManager();
    _myCanvas = GetObject().GetComponentInParent<engine::Canvas>();
    _myRectTransform = GetComponent<engine::UIRect>();
    _mainCam = engine::Camera::Main();
}

Items::ItemUpgradeManager* ItemSlotButton::RelatedItemUpgradeManager() {
    // Buttons are stored inactive, so the slot may be asked for before the button was ever shown.
    if (!_relatedItemUpgradeManager) _relatedItemUpgradeManager = GetObject().GetComponentInParent<Items::ItemUpgradeManager>();
    return _relatedItemUpgradeManager.Get();
}

void ItemSlotButton::PlaceOverSlot() {
    Items::ItemUpgradeManager* slot = RelatedItemUpgradeManager();
    engine::UIRect* rect = _myRectTransform.Get();
    engine::Canvas* canvas = _myCanvas.Get();
    engine::Camera* camera = _mainCam ? _mainCam.Get() : engine::Camera::Main();
    if (!slot || !rect || !canvas || !camera) {
        engine::Log::Warning("The floating button \"" + GetObject().Name + "\" has no slot, canvas or camera to be placed by");
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(slot->GetItemPosForBuyButton());
    rect->SetScreenPosition({screen.x, screen.y});
    // Held inside by the margin, and by half its own size too, so no part of it leaves the screen.
    const glm::vec2 margin = glm::max(glm::vec2(EdgeMargin), rect->Size() * 0.5f);
    const glm::vec2 size = canvas->Size();
    const glm::vec2 at = rect->AnchoredPosition();
    rect->SetAnchoredPosition({std::clamp(at.x, margin.x, std::max(margin.x, size.x - margin.x)),
                               std::clamp(at.y, margin.y, std::max(margin.y, size.y - margin.y))});
}

}  // namespace UI::MainMenu::Buttons
