/*
 * Closes the game when the player presses the continue or the try again button: both events lead
 * to one handler that quits.
 */
#include "content/editor/TryoutEnd.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/core/events/InGameUIEvents.h"

namespace content {

using UI::InGame::Events::InGameUIEvents;

void TryoutEnd::Install(engine::World& world) {
    engine::SceneObject& object = world.CreateObject("TryoutEnd");
    // Kept across scene changes, so the listeners are still there when another scene takes over
    // from the one loaded at Install.
    object.MarkSurvivesSceneChange();
    object.AddComponent<TryoutEnd>();
}

void TryoutEnd::OnActivate() {
    InGameUIEvents::OnClickWinContinueButton.AddListener(this, &TryoutEnd::OnLeaveLevel);
    InGameUIEvents::OnClickTryAgainButton.AddListener(this, &TryoutEnd::OnLeaveLevel);
}

void TryoutEnd::OnDeactivate() {
    InGameUIEvents::OnClickWinContinueButton.RemoveListener(this, &TryoutEnd::OnLeaveLevel);
    InGameUIEvents::OnClickTryAgainButton.RemoveListener(this, &TryoutEnd::OnLeaveLevel);
}

void TryoutEnd::OnLeaveLevel() { engine::Application::QuitRunning(); }

}  // namespace content
