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
};

}  // namespace UI::InGame::Events
