#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/cards/LevelFailReason.h"

namespace engine {
class SceneObject;
}

namespace UI::InGame {

// The level screen's presentation around the table: the win and fail screens of the player's
// group, the restart confirmation and the three streak banners. It only shows and hides; the
// level's state belongs to the table.
class InGameUIManager : public engine::Component {
public:
    // --- set in the scene
    engine::Ref<engine::SceneObject> WinScreen;         // group 1
    engine::Ref<engine::SceneObject> FailScreen;        // group 1
    engine::Ref<engine::SceneObject> NoMetaWinScreen;   // every other group
    engine::Ref<engine::SceneObject> NoMetaFailScreen;  // every other group
    engine::Ref<engine::SceneObject> RestartWarning;
    // The other questions that lose the level: leaving by the back arrow, leaving for the lessons.
    engine::Ref<engine::SceneObject> LeaveLevelWarning;
    engine::Ref<engine::SceneObject> HowToPlayWarning;
    engine::Ref<engine::SceneObject> GreatStreak;
    engine::Ref<engine::SceneObject> GoodStreak;
    engine::Ref<engine::SceneObject> StreakOnFire;
    engine::Ref<engine::SceneObject> StreakSlider;
    engine::Ref<engine::SceneObject> Streak2048;
    engine::Ref<engine::SceneObject> RestartButton;
    engine::Ref<engine::SceneObject> BackButton;  // leaves for the room screen; gone with the restart button

    // The screens of the player's group.
    engine::SceneObject* GetWinScreen() const;
    engine::SceneObject* GetFailScreen() const;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    // Notes the gold the player brings into the level, so the win screen can tell what it earned.
    void OnStart() override;

private:
    void OnLevelFail();
    void OnLevelSuccess();
    void OnStreakIncreased(int streak);
    void OnClickRestartButton();
    void OnClickRestartYes();
    void OnClickLeaveLevelButton();
    void OnStartedConvertingDeckCards();
    // Everything the finished level no longer offers goes; the screen comes with its sound.
    void ShowEndScreen(engine::SceneObject* screen);
    void ShowFailScreen(engine::SceneObject& screen, Cards::LevelFailReason reason);
    engine::Routine ShowFailScreenAfter(engine::Ref<engine::SceneObject> screen, Cards::LevelFailReason reason, float seconds);
    // An ending leaves nothing to answer: a yes now would end the level a second time.
    void CloseQuestions();
    static bool IsMetaGroup();
    static void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
    // Shows a banner from the start of its animation, also when it is still showing.
    static void Replay(const engine::Ref<engine::SceneObject>& banner);

    int _goldAtLevelStart = 0;
};

}  // namespace UI::InGame
