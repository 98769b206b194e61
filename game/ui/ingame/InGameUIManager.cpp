/*
 * Turns level events into screens, questions and banners being switched on and off. Both endings
 * pass through ShowEndScreen, which clears away the level's controls and open questions before a
 * result is shown, and then play their sound and stop the music. The gold noted in OnStart is the
 * baseline that OnLevelSuccess subtracts to tell what the level earned. The listeners are held
 * only between activation and deactivation, so the two lists must stay mirror images.
 */
#include "game/ui/ingame/InGameUIManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/cards/LevelManager.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/SoundManager.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/InGameUIEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "game/ui/ingame/BombBlast.h"
#include "game/ui/ingame/texts/LevelFailReasonTmp.h"
#include "game/ui/ingame/texts/LevelGoldEarnedTmp.h"

namespace UI::InGame {

using Cards::Events::ComboManagerEvents;
using Core::Events::CoreEvents;
using Core::Events::LevelEndingAnimManagerEvents;
using Events::InGameUIEvents;

void InGameUIManager::OnActivate() {
    CoreEvents::OnLevelFail.AddListener(this, &InGameUIManager::OnLevelFail);
    CoreEvents::OnLevelSuccess.AddListener(this, &InGameUIManager::OnLevelSuccess);
    ComboManagerEvents::OnStreakIncreased.AddListener(this, &InGameUIManager::OnStreakIncreased);
    InGameUIEvents::OnClickRestartButton.AddListener(this, &InGameUIManager::OnClickRestartButton);
    InGameUIEvents::OnClickRestartYes.AddListener(this, &InGameUIManager::OnClickRestartYes);
    InGameUIEvents::OnClickLeaveLevelButton.AddListener(this, &InGameUIManager::OnClickLeaveLevelButton);
    LevelEndingAnimManagerEvents::StartConvertingDeckCards.AddListener(this, &InGameUIManager::OnStartedConvertingDeckCards);
}

void InGameUIManager::OnDeactivate() {
    CoreEvents::OnLevelFail.RemoveListener(this, &InGameUIManager::OnLevelFail);
    CoreEvents::OnLevelSuccess.RemoveListener(this, &InGameUIManager::OnLevelSuccess);
    ComboManagerEvents::OnStreakIncreased.RemoveListener(this, &InGameUIManager::OnStreakIncreased);
    InGameUIEvents::OnClickRestartButton.RemoveListener(this, &InGameUIManager::OnClickRestartButton);
    InGameUIEvents::OnClickRestartYes.RemoveListener(this, &InGameUIManager::OnClickRestartYes);
    InGameUIEvents::OnClickLeaveLevelButton.RemoveListener(this, &InGameUIManager::OnClickLeaveLevelButton);
    LevelEndingAnimManagerEvents::StartConvertingDeckCards.RemoveListener(this,
                                                                          &InGameUIManager::OnStartedConvertingDeckCards);
}

// Without a player manager the baseline stays 0, and OnLevelSuccess falls back to that same
// baseline, so the earnings shown are 0.
void InGameUIManager::OnStart() {
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) _goldAtLevelStart = player->GetGold();
}

// Without an analytics manager the answer is no, so the player gets the NoMeta screens.
bool InGameUIManager::IsMetaGroup() {
    return Core::AnalyticsManager::Instance && Core::AnalyticsManager::Instance->ABTestGroup() == 1;
}

engine::SceneObject* InGameUIManager::GetWinScreen() const { return IsMetaGroup() ? WinScreen.Get() : NoMetaWinScreen.Get(); }

engine::SceneObject* InGameUIManager::GetFailScreen() const {
    return IsMetaGroup() ? FailScreen.Get() : NoMetaFailScreen.Get();
}

// An empty reference is skipped, so a scene may leave out objects it does not use.
void InGameUIManager::Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}

// A null screen still clears the level's controls and questions; OnLevelFail relies on that to
// show its own screen separately or not at all.
void InGameUIManager::ShowEndScreen(engine::SceneObject* screen) {
    Show(RestartButton, false);
    Show(BackButton, false);
    Show(StreakSlider, false);
    Show(Streak2048, false);
    // A bomb may end the level while the confirmation is open; its yes must not fail it twice.
    CloseQuestions();
    if (screen) screen->SetActive(true);
}

void InGameUIManager::CloseQuestions() {
    Show(RestartWarning, false);
    Show(LeaveLevelWarning, false);
    Show(HowToPlayWarning, false);
}

// With no level manager in the scene the reason falls back to Restarted, so a fail screen is still
// chosen.
void InGameUIManager::OnLevelFail() {
    const Cards::LevelManager* driver = GetWorld().FindObjectOfType<Cards::LevelManager>();
    const Cards::LevelFailReason reason = driver ? driver->GetFailReason() : Cards::LevelFailReason::Restarted;
    // A player who left is on the way to another scene; the fail screen would only flash.
    engine::SceneObject* screen = reason == Cards::LevelFailReason::Left ? nullptr : GetFailScreen();
    // The controls go at once even when the screen comes later, so nothing can be pressed during
    // the bomb's blast.
    ShowEndScreen(nullptr);
    // A bomb goes off where it lay before the screen covers the table.
    if (screen && reason == Cards::LevelFailReason::BombWentOff)
        StartRoutine(ShowFailScreenAfter(engine::Ref<engine::SceneObject>(screen), reason, BombBlast::Length));
    else if (screen) ShowFailScreen(*screen, reason);
    // This runs for each fail reason and does not wait for the delayed screen: after a bomb the
    // sound starts with the blast, and a player who left hears it without a screen.
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) {
        sounds->PlaySFX(Core::Sounds::GameFailSFX);
        sounds->StopMusic();
    }
}

void InGameUIManager::ShowFailScreen(engine::SceneObject& screen, Cards::LevelFailReason reason) {
    screen.SetActive(true);
    for (Texts::LevelFailReasonTmp* why : screen.GetComponentsInChildren<Texts::LevelFailReasonTmp>()) why->SetReason(reason);
}

// The reference is taken by value because the routine outlives the call that starts it; a plain
// reference parameter could dangle once OnLevelFail returns.
engine::Routine InGameUIManager::ShowFailScreenAfter(engine::Ref<engine::SceneObject> screen, Cards::LevelFailReason reason,
                                                     float seconds) {
    co_await engine::Seconds{seconds};
    // Resolved again after the wait, since the screen may have gone in the meantime.
    if (engine::SceneObject* shown = screen.Get()) ShowFailScreen(*shown, reason);
}

void InGameUIManager::OnLevelSuccess() {
    engine::SceneObject* screen = GetWinScreen();
    ShowEndScreen(screen);
    if (screen) {
        // The balance is read when the event arrives, so gold paid later is not counted. Starting
        // with 120 and holding 170 now shows 50.
        const int gold = Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetGold() : _goldAtLevelStart;
        for (Texts::LevelGoldEarnedTmp* earned : screen->GetComponentsInChildren<Texts::LevelGoldEarnedTmp>())
            earned->SetGoldEarned(gold - _goldAtLevelStart);
    }
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) {
        sounds->PlaySFX(Core::Sounds::WinSFX);
        sounds->StopMusic();
    }
}

void InGameUIManager::Replay(const engine::Ref<engine::SceneObject>& banner) {
    engine::SceneObject* object = banner.Get();
    if (!object) return;
    // Switching an active banner off first makes the next line a real change of state, which is
    // what starts it over.
    if (object->IsActiveSelf()) object->SetActive(false);
    object->SetActive(true);
}

// Divisibility by 3 is asked first, so 15 and 30 are good rather than great or on fire.
void InGameUIManager::OnStreakIncreased(int streak) {
    // Ten is asked before five because multiples of ten are multiples of five too: 20 is on fire,
    // 25 is great, and 7 shows nothing.
    if (streak % 3 == 0) Replay(GoodStreak);
    else if (streak % 10 == 0) Replay(StreakOnFire);
    else if (streak % 5 == 0) Replay(GreatStreak);
}

void InGameUIManager::OnClickRestartButton() { Show(RestartWarning, true); }

// Only the question closes here; this method does not restart the level itself.
void InGameUIManager::OnClickRestartYes() { Show(RestartWarning, false); }

void InGameUIManager::OnClickLeaveLevelButton() { Show(LeaveLevelWarning, true); }

// The level is won from here on: neither a restart nor leaving may cut its pay short.
void InGameUIManager::OnStartedConvertingDeckCards() {
    // The streak bar and the 2048 row are left alone here; ShowEndScreen hides them when the win
    // screen comes.
    Show(RestartButton, false);
    Show(BackButton, false);
    CloseQuestions();
}

}  // namespace UI::InGame
