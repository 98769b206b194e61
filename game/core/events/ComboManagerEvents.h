#pragma once
#include "engine/core/Channel.h"
#include "game/cards/Rewards2048.h"

namespace Cards {
class HandSlot;
}

namespace Cards::Events {

class StreakStarted : public engine::Channel<HandSlot*> {};            // the slot of the merge that began it
class StreakIncreased : public engine::Channel<int> {};                // the streak amount
class Streak2048Added : public engine::Channel<int> {};                // 2048s in the current reward cycle
class Streak2048Rewarded : public engine::Channel<Rewards2048> {};     // the reward granted
class NewStreak2048RewardSet : public engine::Channel<Rewards2048> {}; // the next reward

// Merge streaks and the 2048 reward cycle.
class ComboManagerEvents {
public:
    ComboManagerEvents() = delete;

    static inline StreakStarted OnStreakStarted;
    static inline StreakIncreased OnStreakIncreased;
    static inline engine::Channel<> OnStreakBroken;
    static inline engine::Channel<> AddWildCard;
    static inline Streak2048Added OnStreak2048Added;
    static inline Streak2048Rewarded OnStreak2048Rewarded;
    static inline NewStreak2048RewardSet OnNewStreak2048RewardSet;
    static inline engine::Channel<> OnWildCardReward;
    static inline engine::Channel<> OnDiscardReward;
    static inline engine::Channel<> OnCoinReward;
};

}  // namespace Cards::Events
