#include "content/autoplay/AutoplayRoomScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include <vector>

#include "engine/ui/UIButton.h"
#include "game/meta/ItemUpgradeManager.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/ingame/buttons/PanelCloseBut.h"
#include "game/ui/mainmenu/BuyMenuUIManager.h"
#include "game/ui/mainmenu/MainMenuUIManager.h"
#include "game/ui/mainmenu/buttons/ItemUpgradeButton.h"
#include "game/ui/mainmenu/buttons/MenuButtons.h"

namespace content {

namespace {

using UI::MainMenu::MainMenuUIManager;

bool Shown(const engine::Ref<engine::SceneObject>& object) { return object && object->IsActiveInHierarchy(); }

// The point of the first shown button of the kind on the screen part.
template <class Button>
std::optional<glm::vec2> ButtonIn(const engine::Ref<engine::SceneObject>& part) {
    engine::SceneObject* object = part.Get();
    if (!object || !object->IsActiveInHierarchy()) return std::nullopt;
    engine::Component* button = object->GetComponentInChildren<Button>();
    engine::UIRect* rect = button ? button->GetObject().GetComponent<engine::UIRect>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->ScreenPosition();
}

std::optional<glm::vec2> PointOf(engine::SceneObject* object) {
    engine::UIRect* rect = object && object->IsActiveInHierarchy() ? object->GetComponent<engine::UIRect>() : nullptr;
    if (!rect) return std::nullopt;
    return rect->ScreenPosition();
}

int Gold() { return Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetGold() : 0; }

// In the open buy menu: a variant first (a different one from slot to slot and level to level),
// then accept, or close when the gold does not reach.
std::optional<glm::vec2> InBuyMenu(const UI::MainMenu::BuyMenuUIManager& menu) {
    const Items::ItemUpgradeManager* slot = menu.RelatedUpgradeManager();
    if (!menu.IsAnyItemSelected()) {
        std::vector<engine::SceneObject*> choices;
        for (const auto& button : menu.SelectButtons)
            if (button && button->GetObject().IsActiveInHierarchy()) choices.push_back(&button->GetObject());
        if (choices.empty()) return PointOf(menu.BuyUICloseButton.Get());
        const size_t pick = static_cast<size_t>(slot->GetID() + slot->GetCurrentLevel()) % choices.size();
        return PointOf(choices[pick]);
    }
    if (Gold() >= slot->GetCurrentUpgradeCost()) return PointOf(menu.BuyAcceptButton.Get());
    return PointOf(menu.BuyUICloseButton.Get());
}

// The cheapest buy button on offer that the gold reaches.
std::optional<glm::vec2> CheapestBuyButton(engine::World& world) {
    UI::MainMenu::Buttons::ItemUpgradeButton* cheapest = nullptr;
    int lowest = 0;
    for (auto* button : world.FindObjectsOfType<UI::MainMenu::Buttons::ItemUpgradeButton>()) {
        const Items::ItemUpgradeManager* slot = button->RelatedItemUpgradeManager();
        if (!slot) continue;
        const int price = slot->GetCurrentUpgradeCost();
        if (price > Gold() || (cheapest && price >= lowest)) continue;
        cheapest = button;
        lowest = price;
    }
    return cheapest ? PointOf(&cheapest->GetObject()) : std::nullopt;
}

bool SpeechShown(const MainMenuUIManager& overlay) {
    if (Shown(overlay.SofaCompleteSpeech)) return true;
    for (const auto& speech : overlay.IntroSpeeches())
        if (Shown(speech)) return true;
    return false;
}

}  // namespace

std::optional<glm::vec2> AutoplayRoomScreen::NextPress(engine::World& world) {
    const MainMenuUIManager* overlay = world.FindObjectOfType<MainMenuUIManager>();
    if (!overlay) return std::nullopt;
    // A speech goes on with a press anywhere.
    if (SpeechShown(*overlay)) {
        const engine::Screen& screen = world.GetScreen();
        return glm::vec2(static_cast<float>(screen.Width), static_cast<float>(screen.Height)) * 0.5f;
    }
    // The room-complete panel waits for the room's closing move; nothing else is pressed meanwhile.
    if (Shown(overlay->MetaCompleteUI)) return ButtonIn<UI::MainMenu::Buttons::NextMetaBut>(overlay->MetaCompleteUI);
    if (auto close = ButtonIn<UI::InGame::Buttons::PanelCloseBut>(overlay->NotEnoughGoldUI)) return close;
    if (const auto* menu = world.FindObjectOfType<UI::MainMenu::BuyMenuUIManager>(); menu && menu->IsOpen()) return InBuyMenu(*menu);
    return CheapestBuyButton(world);
}

}  // namespace content
