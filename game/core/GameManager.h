#pragma once
#include "game/core/PersistentSingleton.h"

namespace Core {

// Owns the scene flow: every scene change of the game is requested here.
class GameManager : public PersistentSingleton<GameManager> {
public:
    static constexpr const char* InTutorialSceneName = "Tutorial";
    static constexpr const char* InGameSceneName = "InGame";
    static constexpr const char* MainMenuSceneName = "MainMenu";
    static constexpr const char* MainMenuNoMetaSceneName = "MainMenuNoMeta";
    static constexpr int TargetFrameRate = 60;

    static void LoadInGameScene();
    static void LoadInTutorialScene();
    static void LoadMainMenuScene();

protected:
    void OnCreate() override;
    // Subscribes once; the flow listens for the whole run.
    void OnActivate() override;

private:
    static void LoadLevelScene(const char* sceneName);

    void OnLoginSceneLoaded();
    void OnTutorialFinished();
    void OnClickPlayButton();
    void OnClickNextMetaBut();
    void OnClickHowToPlayButton();
    void OnClickHowToPlayYes();
    void OnClickTryAgainButton();
    void OnClickWinContinueButton();
    void OnClickLeaveLevelYes();
    void OnClickBackToRoomButton();

    bool _subscribed = false;
};

}  // namespace Core
