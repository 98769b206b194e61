/*
 * Closing switches off the panel's own object; Esc is listened to from activation to deactivation,
 * so a hidden panel does not respond to it.
 */
#include "game/ui/ingame/ClosablePanel.h"

#include "engine/app/Application.h"
#include "engine/core/SceneObject.h"

namespace UI::InGame {

void ClosablePanel::OnActivate() { engine::Application::OnEscape.AddListener(this, &ClosablePanel::Close); }

void ClosablePanel::OnDeactivate() { engine::Application::OnEscape.RemoveListener(this, &ClosablePanel::Close); }

void ClosablePanel::Close() { GetObject().SetActive(false); }

}  // namespace UI::InGame
