#pragma once
#include "game/core/events/MainMenuUIEvents.h"
#include "game/ui/mainmenu/buttons/ChannelButton.h"

namespace UI::MainMenu::Buttons {

using Events::MainMenuUIEvents;

// The room screen's plain buttons, each raising its own channel.
using BuyAcceptButton = ChannelButton<MainMenuUIEvents::OnClickBuyAcceptButton>;
using BuyUICloseButton = ChannelButton<MainMenuUIEvents::OnClickBuyUICloseButton>;
using SelectAcceptButton = ChannelButton<MainMenuUIEvents::OnClickSelectAcceptButton>;
using SelectUICloseButton = ChannelButton<MainMenuUIEvents::OnClickSelectUICloseButton>;
// Shows or hides the select buttons of the finished items.
using ChangeItemsBut = ChannelButton<MainMenuUIEvents::OnClickChangeItemsBut>;
// The room-complete panel's way on: the room screen again, with the next room.
using NextMetaBut = ChannelButton<MainMenuUIEvents::OnClickNextMetaBut>;
// The settings panel's "How to play": the way back into the lessons.
using HowToPlayBut = ChannelButton<MainMenuUIEvents::OnClickHowToPlayButton>;

}  // namespace UI::MainMenu::Buttons
