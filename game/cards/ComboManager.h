#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/cards/Rewards2048.h"

namespace Cards {

class Card;
class HandSlot;

// Keeps the two counters that reward good play. A streak counts merges in a row into one hand
// slot and earns a wild card every fifth merge; the 2048 counter counts completed cards and
// every third one pays the reward drawn in advance. Everything it does is announced on
// ComboManagerEvents for the slider, the reward display and the screens.
class ComboManager : public engine::Component {
public:
    static constexpr int Max2048Streak = 3;
    static constexpr float WildCardDropChance = 0.2f;
    static constexpr float DiscardDropChance = 0.2f;
    static constexpr float CoinDropChance = 0.6f;
    static constexpr int CoinDropAmount = 100;
    // Every this many merges of one streak earn a wild card.
    static constexpr int StreakWildCardEvery = 5;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
    // Draws the first reward before the level's first frame.
    void OnStart() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();

    void OnCardsMerged(Card* cardMerging, Card* cardMergedTo);
    void OnHandSlotEmptied(HandSlot* handSlot);
    void OnCardComplete(Card* completedCard);

    void DoStreak(Card* cardMergedTo);
    void StartStreak(Card* cardMergedTo);
    void AddStreak();
    void BreakStreak();

    static Rewards2048 GetRandomDrop();
    void RefreshCurrentReward();
    void Add2048();
    void PayReward(Rewards2048 reward);

    int _streakAmount = 0;
    int _2048Amount = 0;
    bool _streakStarted = false;
    engine::Ref<HandSlot> _lastMergedHandSlot;
    int _lastMergedHandSlotPlace = 0;  // 0: no slot carries a streak
    Rewards2048 _currentReward = Rewards2048::None;
};

}  // namespace Cards
