#pragma once
#include "game/core/events/InGameUIEvents.h"
#include "game/ui/mainmenu/buttons/ChannelButton.h"

namespace UI::InGame::Buttons {

// "How to play" asked from a level, answered yes: the level ends as failed and the lessons open.
using HowToPlayYesBtn = UI::MainMenu::Buttons::ChannelButton<Events::InGameUIEvents::OnClickHowToPlayYes>;

}  // namespace UI::InGame::Buttons
