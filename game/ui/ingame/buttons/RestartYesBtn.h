#pragma once
#include "game/ui/common/GameButton.h"

namespace UI::InGame::Buttons {

// The restart confirmation's yes: the level ends as failed.
class RestartYesBtn : public UI::GameButton {
protected:
    void OnClick() override;
};

}  // namespace UI::InGame::Buttons
