/*
 * Opens the settings panel on its button, and on "How to play" swaps the panel for a warning if
 * the level can still be lost. It only switches the two scene objects and reads the level's state;
 * leaving itself is not done here.
 */
#include "game/ui/ingame/SettingsMenuOpener.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/cards/LevelManager.h"
#include "game/core/events/MainMenuUIEvents.h"

namespace UI::InGame {

using UI::MainMenu::Events::MainMenuUIEvents;

void SettingsMenuOpener::OnActivate() {
    MainMenuUIEvents::OnClickSettingsButton.AddListener(this, &SettingsMenuOpener::OnClickSettingsButton);
    MainMenuUIEvents::OnClickHowToPlayButton.AddListener(this, &SettingsMenuOpener::OnClickHowToPlayButton);
}

void SettingsMenuOpener::OnDeactivate() {
    MainMenuUIEvents::OnClickSettingsButton.RemoveListener(this, &SettingsMenuOpener::OnClickSettingsButton);
    MainMenuUIEvents::OnClickHowToPlayButton.RemoveListener(this, &SettingsMenuOpener::OnClickHowToPlayButton);
}

void SettingsMenuOpener::OnClickSettingsButton() {
    if (engine::SceneObject* menu = SettingsMenu.Get()) menu->SetActive(true);
}

void SettingsMenuOpener::OnClickHowToPlayButton() {
    // The panel closes before the level is checked, so it goes even when no question follows.
    if (engine::SceneObject* menu = SettingsMenu.Get()) menu->SetActive(false);
    // Once the level is being won its pay is on the way; leaving then would lose a won level.
    const Cards::LevelManager* driver = GetWorld().FindObjectOfType<Cards::LevelManager>();
    // Without a level manager there is no state to forbid it, and the question is still asked.
    if (driver && !driver->IsInPlay()) return;
    if (engine::SceneObject* warning = HowToPlayWarning.Get()) warning->SetActive(true);
}

}  // namespace UI::InGame
