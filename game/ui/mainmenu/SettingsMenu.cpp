/*
 * Holds the input gate from activation to deactivation, alongside the base panel's own handling.
 */
#include "game/ui/mainmenu/SettingsMenu.h"

#include "game/core/InputManager.h"

namespace UI::MainMenu {

void SettingsMenu::OnActivate() {
    ClosablePanel::OnActivate();
    // Remembered so that deactivation releases this same gate, whatever Instance is by then.
    _heldGate = Core::InputManager::Instance;
    if (Core::InputManager* gate = _heldGate.Get()) gate->SetHeld(true);
}

void SettingsMenu::OnDeactivate() {
    ClosablePanel::OnDeactivate();
    if (Core::InputManager* gate = _heldGate.Get()) gate->SetHeld(false);
    _heldGate.Reset();
}

}  // namespace UI::MainMenu
