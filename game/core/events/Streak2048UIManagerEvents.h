#pragma once
#include "engine/core/Channel.h"

namespace UI::InGame::Events {

class Streak2048UIManagerEvents {
public:
    Streak2048UIManagerEvents() = delete;

    // The coin reward's shower of gold.
    static inline engine::Channel<> DoCoinRewardAnim;
};

}  // namespace UI::InGame::Events
