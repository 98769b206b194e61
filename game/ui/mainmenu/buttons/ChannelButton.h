#pragma once
#include "engine/core/Channel.h"
#include "game/ui/common/GameButton.h"

namespace UI::MainMenu::Buttons {

// A button whose whole job is to say it was clicked, on its own channel.
template <engine::Channel<>& Raised>
class ChannelButton : public UI::GameButton {
protected:
    void OnClick() override { Raised.Invoke(); }
};

}  // namespace UI::MainMenu::Buttons
