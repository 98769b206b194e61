#pragma once
#include "game/core/events/InGameUIEvents.h"
#include "game/ui/mainmenu/buttons/ChannelButton.h"

namespace UI::InGame::Buttons {

// The back arrow mid-level: asks first, since leaving loses the level.
using LeaveLevelBut = UI::MainMenu::Buttons::ChannelButton<Events::InGameUIEvents::OnClickLeaveLevelButton>;
// Its question answered yes: the level ends as failed and the room screen opens.
using LeaveLevelYesBtn = UI::MainMenu::Buttons::ChannelButton<Events::InGameUIEvents::OnClickLeaveLevelYes>;
// The fail screen's way back to the room screen.
using BackToRoomBut = UI::MainMenu::Buttons::ChannelButton<Events::InGameUIEvents::OnClickBackToRoomButton>;

}  // namespace UI::InGame::Buttons
