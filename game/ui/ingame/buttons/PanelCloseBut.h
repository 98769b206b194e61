#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::InGame::Buttons {

// Closes the panel it sits on (the nearest ClosablePanel above it) and changes nothing else.
class PanelCloseBut : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::InGame::Buttons
