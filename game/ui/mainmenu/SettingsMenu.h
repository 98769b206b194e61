#pragma once
#include "engine/core/Ref.h"
#include "game/ui/ingame/ClosablePanel.h"

namespace Core {
class InputManager;
}

namespace UI::MainMenu {

// The settings panel, on the room screens and over a level: its switches keep themselves, the
// panel closes with its close button or Esc. Over a level it holds the table's input gate shut
// while it is shown, so nothing on the table moves under it.
class SettingsMenu : public UI::InGame::ClosablePanel {
protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Ref<Core::InputManager> _heldGate;
};

}  // namespace UI::MainMenu
