#pragma once
#include "game/core/events/InGameUIEvents.h"
#include "game/ui/mainmenu/buttons/ChannelButton.h"

namespace UI::InGame::Buttons {

// The dead-end panel's offers and its way out.
using DeadEndMoreCardsBut = UI::MainMenu::Buttons::ChannelButton<Events::InGameUIEvents::OnClickDeadEndMoreCards>;
using DeadEndDiscardBut = UI::MainMenu::Buttons::ChannelButton<Events::InGameUIEvents::OnClickDeadEndDiscard>;
using NoMovesRestartBtn = UI::MainMenu::Buttons::ChannelButton<Events::InGameUIEvents::OnClickNoMovesRestart>;

}  // namespace UI::InGame::Buttons
