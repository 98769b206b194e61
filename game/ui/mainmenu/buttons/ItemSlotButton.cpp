#include "game/ui/mainmenu/buttons/ItemSlotButton.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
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
    KeepInside(*rect, canvas->Size());
    // Slots seen one behind the other would hide a button under another: this one moves up
    // clear of every button already shown.
    for (int tries = 0; tries < MaxLifts; ++tries) {
        engine::UIRect* below = OverlappedButton(*rect);
        if (!below) break;
        const engine::UIRect::ScreenRect other = below->ScreenBounds();
        const engine::UIRect::ScreenRect mine = rect->ScreenBounds();
        rect->SetScreenPosition(rect->ScreenPosition() + glm::vec2(0.0f, other.Max.y - mine.Min.y + 1.0f));
        KeepInside(*rect, canvas->Size());
    }
}

void ItemSlotButton::KeepInside(engine::UIRect& rect, glm::vec2 canvasSize) {
    // Held inside by the margin, and by half its own size too, so no part of it leaves the screen.
    const glm::vec2 margin = glm::max(glm::vec2(EdgeMargin), rect.Size() * 0.5f);
    const glm::vec2 at = rect.AnchoredPosition();
    rect.SetAnchoredPosition({std::clamp(at.x, margin.x, std::max(margin.x, canvasSize.x - margin.x)),
                              std::clamp(at.y, margin.y, std::max(margin.y, canvasSize.y - margin.y))});
}

engine::UIRect* ItemSlotButton::OverlappedButton(engine::UIRect& rect) const {
    const engine::UIRect::ScreenRect mine = rect.ScreenBounds();
    for (ItemSlotButton* other : GetWorld().FindObjectsOfType<ItemSlotButton>()) {
        engine::UIRect* theirs = other->_myRectTransform.Get();
        if (other == this || !theirs) continue;
        const engine::UIRect::ScreenRect b = theirs->ScreenBounds();
        if (mine.Min.x < b.Max.x && b.Min.x < mine.Max.x && mine.Min.y < b.Max.y && b.Min.y < mine.Max.y) return theirs;
    }
    return nullptr;
}

}  // namespace UI::MainMenu::Buttons
