/*
 * Turns card events into two separate counts and pays out on each. Merges and completed cards both
 * pass through DoStreak, which extends, restarts or ignores the streak depending on the hand slot
 * the card lies in. A completed card then also advances the 2048 cycle, whose reward is already
 * held in _currentReward when the paying card arrives. The first draw happens in OnStart, and each
 * payout draws the next reward. Listeners are attached on activation and removed on deactivation,
 * so the two lists must stay in step.
 */
#include "game/cards/ComboManager.h"

#include "engine/platform/Random.h"
#include "game/cards/Card.h"
#include "game/cards/HandSlot.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"
#include "game/progress/PlayerManager.h"

namespace Cards {

using Events::CardEvents;
using Events::ComboManagerEvents;
using Events::HandSlotManagerEvents;

namespace {

void PlaySound(Core::Sounds sound) {
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlaySFX(sound);
}

}  // namespace

void ComboManager::OnActivate() { RegisterEvents(); }

void ComboManager::OnDeactivate() { UnRegisterEvents(); }

void ComboManager::OnStart() { RefreshCurrentReward(); }

void ComboManager::RegisterEvents() {
    CardEvents::OnCardsMerged.AddListener(this, &ComboManager::OnCardsMerged);
    HandSlotManagerEvents::OnHandSlotEmptied.AddListener(this, &ComboManager::OnHandSlotEmptied);
    CardEvents::OnPreCardComplete.AddListener(this, &ComboManager::OnCardComplete);
}

void ComboManager::UnRegisterEvents() {
    CardEvents::OnCardsMerged.RemoveListener(this, &ComboManager::OnCardsMerged);
    HandSlotManagerEvents::OnHandSlotEmptied.RemoveListener(this, &ComboManager::OnHandSlotEmptied);
    CardEvents::OnPreCardComplete.RemoveListener(this, &ComboManager::OnCardComplete);
}

void ComboManager::OnCardsMerged(Card*, Card* cardMergedTo) { DoStreak(cardMergedTo); }

void ComboManager::OnHandSlotEmptied(HandSlot* handSlot) {
    // One merge can empty the streak's slot several times; only a running streak breaks.
    if (_streakStarted && handSlot && handSlot->GetHandSlotPlace() == _lastMergedHandSlotPlace) BreakStreak();
}

void ComboManager::OnCardComplete(Card* completedCard) {
    DoStreak(completedCard);
    // Counts wherever the card lies, even when DoStreak ignored it for not being in the hand.
    Add2048();
}

// --- the streak

void ComboManager::DoStreak(Card* cardMergedTo) {
    // A merge outside the hand neither extends nor breaks a running streak.
    if (!cardMergedTo || cardMergedTo->ThisCardPlace != CardPlace::InHand) return;
    HandSlot* slot = cardMergedTo->MyHandSlot.Get();
    if (!slot) return;
    if (_streakStarted && _lastMergedHandSlotPlace == slot->GetHandSlotPlace()) {
        AddStreak();
        return;
    }
    // The old streak ends first, so its slot stops glowing and listeners hear the break before the
    // new start.
    if (_streakStarted) BreakStreak();
    StartStreak(cardMergedTo);
}

void ComboManager::StartStreak(Card* cardMergedTo) {
    // Not checked for null here; DoStreak has already made sure the card has a slot.
    HandSlot* slot = cardMergedTo->MyHandSlot.Get();
    _lastMergedHandSlot = slot;
    slot->Glow();
    _lastMergedHandSlotPlace = slot->GetHandSlotPlace();
    _streakStarted = true;
    // The opening merge counts as 1, so four more in the same slot reach 5 and earn the first wild
    // card.
    _streakAmount = 1;
    ComboManagerEvents::OnStreakStarted.Invoke(slot);
    ComboManagerEvents::OnStreakIncreased.Invoke(_streakAmount);
}

void ComboManager::AddStreak() {
    // The merge sound climbs with the streak, from the length it had before this merge.
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlaySFX(Core::Sounds::ComboMerge, _streakAmount);
    ++_streakAmount;
    ComboManagerEvents::OnStreakIncreased.Invoke(_streakAmount);
    // The count runs on after a payout, so merges 5, 10 and 15 of one streak each earn a card.
    if (_streakAmount % StreakWildCardEvery != 0) return;
    PlaySound(Core::Sounds::WildCardCollect);
    ComboManagerEvents::AddWildCard.Invoke();
}

void ComboManager::BreakStreak() {
    // The slot may be gone by now; the streak is still cleared and announced.
    if (HandSlot* slot = _lastMergedHandSlot.Get()) slot->StopGlow();
    _lastMergedHandSlot.Reset();
    _lastMergedHandSlotPlace = 0;
    _streakStarted = false;
    _streakAmount = 0;
    ComboManagerEvents::OnStreakBroken.Invoke();
}

// --- the 2048 reward cycle

Rewards2048 ComboManager::GetRandomDrop() {
    const float r = engine::Random::Value();
    // One draw is cut into bands: below 0.2 gives Discard, from there to 0.4 WildCard, and the
    // rest Coin. A draw of 0.3 gives WildCard.
    if (r < DiscardDropChance) return Rewards2048::Discard;
    if (r < DiscardDropChance + WildCardDropChance) return Rewards2048::WildCard;
    return Rewards2048::Coin;
}

void ComboManager::RefreshCurrentReward() {
    _currentReward = GetRandomDrop();
    ComboManagerEvents::OnNewStreak2048RewardSet.Invoke(_currentReward);
}

void ComboManager::Add2048() {
    ++_2048Amount;
    // Counts run 1, 2, 3, then 4 is folded back to 1 below, so the equality holds once per cycle.
    if (_2048Amount == Max2048Streak) {
        ComboManagerEvents::OnStreak2048Rewarded.Invoke(_currentReward);
        PayReward(_currentReward);
        // Must follow the payout, because it overwrites _currentReward.
        RefreshCurrentReward();
    }
    // The paying completion keeps showing 3; the next one starts the cycle again at 1.
    if (_2048Amount > Max2048Streak) _2048Amount -= Max2048Streak;
    ComboManagerEvents::OnStreak2048Added.Invoke(_2048Amount);
}

void ComboManager::PayReward(Rewards2048 reward) {
    Core::PlayerManager* player = Core::PlayerManager::Instance;
    switch (reward) {
        case Rewards2048::Coin:
            // Without a player manager nothing is credited, yet the reward event still goes out.
            if (player) player->AddGold(CoinDropAmount);
            ComboManagerEvents::OnCoinReward.Invoke();
            break;
        case Rewards2048::Discard:
            if (player) player->AddDiscards(1);
            ComboManagerEvents::OnDiscardReward.Invoke();
            break;
        case Rewards2048::WildCard:
            if (player) player->AddWildCard(1);
            ComboManagerEvents::OnWildCardReward.Invoke();
            break;
        // The value held before the first draw; GetRandomDrop does not return it.
        case Rewards2048::None:
            break;
    }
}

}  // namespace Cards
