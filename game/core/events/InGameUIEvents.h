#pragma once
#include "engine/core/Channel.h"

namespace UI::InGame::Events {

// The level screen's buttons.
class InGameUIEvents {
public:
    InGameUIEvents() = delete;

    static inline engine::Channel<> OnClickWinContinueButton;
    static inline engine::Channel<> OnClickTryAgainButton;
    static inline engine::Channel<> OnClickRestartButton;
    static inline engine::Channel<> OnClickRestartYes;
    // The question before the tutorial, opened from a level: leave, and the level is lost.
    static inline engine::Channel<> OnClickHowToPlayYes;
    // The back arrow mid-level asks first; yes loses the level and goes to the room screen.
    static inline engine::Channel<> OnClickLeaveLevelButton;
    static inline engine::Channel<> OnClickLeaveLevelYes;
    // The fail screen's way back to the room screen.
    static inline engine::Channel<> OnClickBackToRoomButton;
    // The dead-end panel: five more deck cards or one more discard for an advertisement, or
    // another go that loses the level with no moves left.
    static inline engine::Channel<> OnClickDeadEndMoreCards;
    static inline engine::Channel<> OnClickDeadEndDiscard;
    static inline engine::Channel<> OnClickNoMovesRestart;
};

}  // namespace UI::InGame::Events
