/*
 * Writes the total of levels played after the prefix, once on creation and again on each
 * player-loaded event heard while the component is active.
 */
#include "game/ui/mainmenu/MainMenuNextLevelTmp.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"

namespace UI::MainMenu::Texts {

using Core::Events::CoreEvents;

void MainMenuNextLevelTmp::OnCreate() {
    _levelText = GetComponent<engine::UIText>();
    // Only logged: SetLevelText returns early without a text, so the component goes on with no
    // label.
    if (!_levelText) engine::Log::Error("The next-level label \"" + GetObject().Name + "\" has no text to write to");
    SetLevelText();
}

void MainMenuNextLevelTmp::OnActivate() { CoreEvents::OnPlayerLoaded.AddListener(this, &MainMenuNextLevelTmp::OnPlayerLoaded); }

void MainMenuNextLevelTmp::OnDeactivate() {
    CoreEvents::OnPlayerLoaded.RemoveListener(this, &MainMenuNextLevelTmp::OnPlayerLoaded);
}

void MainMenuNextLevelTmp::SetLevelText() {
    // With no player manager yet, the label keeps its text until the loaded event calls this
    // again.
    if (!_levelText || !Core::PlayerManager::Instance) return;
    _levelText->Text = LvlText + std::to_string(Core::PlayerManager::Instance->GetTotalLevelsPlayed());
}

void MainMenuNextLevelTmp::OnPlayerLoaded() { SetLevelText(); }

}  // namespace UI::MainMenu::Texts
