#include "game/ui/ingame/SettingsMenuOpener.h"

#include "engine/core/SceneObject.h"
#include "game/core/events/MainMenuUIEvents.h"

namespace UI::InGame {

using UI::MainMenu::Events::MainMenuUIEvents;

void SettingsMenuOpener::OnActivate() {
    MainMenuUIEvents::OnClickSettingsButton.AddListener(this, &SettingsMenuOpener::OnClickSettingsButton);
}

void SettingsMenuOpener::OnDeactivate() {
    MainMenuUIEvents::OnClickSettingsButton.RemoveListener(this, &SettingsMenuOpener::OnClickSettingsButton);
}

void SettingsMenuOpener::OnClickSettingsButton() {
    if (engine::SceneObject* menu = SettingsMenu.Get()) menu->SetActive(true);
}

}  // namespace UI::InGame
