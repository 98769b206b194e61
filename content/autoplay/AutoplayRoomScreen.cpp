#include "content/autoplay/AutoplayRoomScreen.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/UIRect.h"
#include "game/ui/ingame/buttons/PanelCloseBut.h"
#include "game/ui/mainmenu/MainMenuUIManager.h"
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
    if (auto next = ButtonIn<UI::MainMenu::Buttons::NextMetaBut>(overlay->MetaCompleteUI)) return next;
    if (auto close = ButtonIn<UI::InGame::Buttons::PanelCloseBut>(overlay->NotEnoughGoldUI)) return close;
    return std::nullopt;
}

}  // namespace content
