/*
 * Turns login, tutorial and button events into scene loads. Each handler forwards to one of three
 * static loaders, which use no instance state and can also be called directly. The level and the
 * tutorial share one path that raises an event on either side of the load request, while the main
 * menu raises one beforehand and chooses its scene by the A/B group.
 */
#include "game/core/GameManager.h"

#include "engine/core/World.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/InGameUIEvents.h"
#include "game/core/events/MainMenuUIEvents.h"

namespace Core {

using Core::Events::CoreEvents;
using UI::InGame::Events::InGameUIEvents;
using UI::MainMenu::Events::MainMenuUIEvents;

void GameManager::OnCreate() {
    // An instance that fails to claim the singleton stops here and leaves the world's frame rate
    // alone.
    if (!ClaimInstance()) return;
    GetWorld().TargetFrameRate = TargetFrameRate;
}

void GameManager::OnActivate() {
    // Keeps a duplicate instance, or a second activation, from adding the listeners again, which
    // would load a scene twice for one click.
    if (Instance != this || _subscribed) return;
    _subscribed = true;
    CoreEvents::OnLoginSceneLoaded.AddListener(this, &GameManager::OnLoginSceneLoaded);
    CoreEvents::OnTutorialFinished.AddListener(this, &GameManager::OnTutorialFinished);
    MainMenuUIEvents::OnClickPlayButton.AddListener(this, &GameManager::OnClickPlayButton);
    MainMenuUIEvents::OnClickNextMetaBut.AddListener(this, &GameManager::OnClickNextMetaBut);
    MainMenuUIEvents::OnClickHowToPlayButton.AddListener(this, &GameManager::OnClickHowToPlayButton);
    InGameUIEvents::OnClickTryAgainButton.AddListener(this, &GameManager::OnClickTryAgainButton);
    InGameUIEvents::OnClickHowToPlayYes.AddListener(this, &GameManager::OnClickHowToPlayYes);
    InGameUIEvents::OnClickWinContinueButton.AddListener(this, &GameManager::OnClickWinContinueButton);
    InGameUIEvents::OnClickLeaveLevelYes.AddListener(this, &GameManager::OnClickLeaveLevelYes);
    InGameUIEvents::OnClickBackToRoomButton.AddListener(this, &GameManager::OnClickBackToRoomButton);
}

void GameManager::LoadLevelScene(const char* sceneName) {
    // Listeners of this event run before the new scene is requested, those of the later one after
    // the request; swapping the lines would break that promise to them.
    CoreEvents::OnPreInGameSceneLoad.Invoke();
    engine::World::Current().LoadScene(sceneName);
    CoreEvents::OnInGameSceneStartedLoading.Invoke();
}

void GameManager::LoadInGameScene() { LoadLevelScene(InGameSceneName); }

void GameManager::LoadInTutorialScene() { LoadLevelScene(InTutorialSceneName); }

void GameManager::LoadMainMenuScene() {
    CoreEvents::OnPreMainMenuSceneLoad.Invoke();
    // Asked again at each menu load, so the choice follows the service's current answer.
    int group = AnalyticsManager::Instance ? AnalyticsManager::Instance->ABTestGroup() : 0;
    if (group == 1) engine::World::Current().LoadScene(MainMenuSceneName);
    else if (group == 2) engine::World::Current().LoadScene(MainMenuNoMetaSceneName);
}

void GameManager::OnLoginSceneLoaded() { LoadMainMenuScene(); }
void GameManager::OnTutorialFinished() { LoadInGameScene(); }
void GameManager::OnClickPlayButton() { LoadInGameScene(); }
void GameManager::OnClickNextMetaBut() { LoadMainMenuScene(); }
// Over a level the level asks first; its yes leads on.
void GameManager::OnClickHowToPlayButton() {
    // From a scene other than the level, the click starts the tutorial directly.
    if (engine::World::Current().ActiveSceneName() != InGameSceneName) LoadInTutorialScene();
}
void GameManager::OnClickHowToPlayYes() { LoadInTutorialScene(); }
void GameManager::OnClickTryAgainButton() { LoadInGameScene(); }
void GameManager::OnClickWinContinueButton() { LoadMainMenuScene(); }
void GameManager::OnClickLeaveLevelYes() { LoadMainMenuScene(); }
void GameManager::OnClickBackToRoomButton() { LoadMainMenuScene(); }

}  // namespace Core
