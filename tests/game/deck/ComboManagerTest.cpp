/*
 * Plays merges in a dealt level and checks the streak and the 2048 reward cycle through the
 * notices that ComboManager's channels send. Listeners turn each notice into a short text in one
 * of two lists, so a test can compare the whole order of events at once. Cards are given by
 * TypeID, the power of two they show: 1 is a 2, 6 is a 64 and 10 is a 1024, and merging two equal
 * cards raises the TypeID by one. Listening has to start before the level does, or the first
 * announced reward is missed.
 */
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "game/cards/ComboManager.h"
#include "game/core/SoundManager.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::Rewards2048;
using Cards::Events::ComboManagerEvents;

// None, and a value outside the enum, leave the switch and reach the last return.
std::string Name(Rewards2048 reward) {
    switch (reward) {
        case Rewards2048::WildCard: return "WildCard";
        case Rewards2048::Discard: return "Discard";
        case Rewards2048::Coin: return "Coin";
        case Rewards2048::None: break;
    }
    return "None";
}

// Hears the streak and the 2048 cycle, each notice with its value.
class ComboManagerTest : public GameFixture {
protected:
    void ListenToCombo() {
        // Tests pass slot indexes from 0 while GetHandSlotPlace counts from 1, so a streak in slot
        // 0 reads "Started 1".
        OnEach(ComboManagerEvents::OnStreakStarted,
               [this](Cards::HandSlot* slot) { streak.push_back("Started " + std::to_string(slot->GetHandSlotPlace())); });
        OnEach(ComboManagerEvents::OnStreakIncreased, [this](int n) { streak.push_back("Increased " + std::to_string(n)); });
        OnEach(ComboManagerEvents::OnStreakBroken, [this] { streak.push_back("Broken"); });
        OnEach(ComboManagerEvents::AddWildCard, [this] { streak.push_back("AddWildCard"); });
        OnEach(ComboManagerEvents::OnStreak2048Added, [this](int n) {
            streak.push_back("2048 " + std::to_string(n));
            // The 2048 count goes into both lists, since it has a place in the order of the streak
            // as well as in the reward cycle.
            cycle.push_back("2048 " + std::to_string(n));
        });
        OnEach(ComboManagerEvents::OnStreak2048Rewarded, [this](Rewards2048 r) { cycle.push_back("Rewarded " + Name(r)); });
        OnEach(ComboManagerEvents::OnNewStreak2048RewardSet, [this](Rewards2048 r) {
            cycle.push_back("Next " + Name(r));
            announced = r;
        });
    }
    // Drags the table card of TableOf index i onto the hand slot.
    void Play(size_t i, int slot) { DragToSlot(TableCardAt(TableSpot(i)), slot); }
    // The pitch of the last sound of that clip still playing, or 0.
    float PitchOf(const engine::AudioClipPtr& clip) {
        float pitch = 0.0f;
        for (auto* source : world.FindObjectsOfType<engine::AudioSource>())
            if (source->Clip == clip) pitch = source->Pitch;
        return pitch;
    }
    bool Glowing(int slot) { return Slot(slot).MyGlowEffect->IsActiveSelf(); }

    std::vector<std::string> streak;
    std::vector<std::string> cycle;
    Rewards2048 announced = Rewards2048::None;
};

TEST_F(ComboManagerTest, MergesIntoOneSlotBuildAStreakThatAMergeIntoAnotherSlotBreaks) {
    ListenToCombo();
    StartAndDeal(0, TableOf({1, 1, 2, 1, 1, 6}));  // the 64 keeps the table from emptying
    Play(0, 0);
    EXPECT_TRUE(streak.empty()) << "a card put into an empty slot starts nothing";
    Play(1, 0);
    EXPECT_EQ(streak, (std::vector<std::string>{"Started 1", "Increased 1"}));
    EXPECT_TRUE(Glowing(0));
    Play(2, 0);
    EXPECT_EQ(streak.back(), "Increased 2");
    // The second merge raises the streak from 1 to 2, but its sound is pitched by the 1, which
    // gives a single PitchStep above normal.
    EXPECT_FLOAT_EQ(PitchOf(Core::SoundManager::Instance->ComboMerge), 1.0f + Core::SoundManager::PitchStep)
        << "the merge sound climbs from the streak before the merge";
    // A card laid into another empty slot is no merge, so the streak in the first slot survives
    // it; the next card merges there and moves the streak.
    Play(3, 1);
    EXPECT_EQ(streak.back(), "Increased 2");
    Play(4, 1);
    EXPECT_EQ(streak, (std::vector<std::string>{"Started 1", "Increased 1", "Increased 2", "Broken", "Started 2", "Increased 1"}));
    EXPECT_FALSE(Glowing(0));
    EXPECT_TRUE(Glowing(1));
}

TEST_F(ComboManagerTest, EmptyingTheStreakSlotSeveralTimesInOneMergeBreaksTheStreakOnce) {
    ListenToCombo();
    StartAndDeal(0, TableOf({1, 1, 2, 1, 6}));
    Play(0, 0);
    Play(1, 0);  // a 4 carries the streak in the first slot
    Play(2, 1);  // another 4 waits in the second
    Play(3, 2);
    DragToSlot(*Slot(2).GetCurrentCard(), 3);  // emptying a slot without the streak leaves it alone
    EXPECT_EQ(streak, (std::vector<std::string>{"Started 1", "Increased 1"}));

    int streakSlotEmptied = 0;
    // Place 1 is slot 0, which holds the streak; the comparison adds 1 for that slot and 0 for the
    // others.
    OnEach(Cards::Events::HandSlotManagerEvents::OnHandSlotEmptied,
           [&streakSlotEmptied](Cards::HandSlot* slot) { streakSlotEmptied += slot->GetHandSlotPlace() == 1; });
    DragToSlot(*Slot(0).GetCurrentCard(), 1);
    // Guards the test itself: unless the slot reports being emptied more than once, the single
    // "Broken" below would prove nothing.
    EXPECT_GT(streakSlotEmptied, 1);
    EXPECT_EQ(streak, (std::vector<std::string>{"Started 1", "Increased 1", "Broken", "Started 2", "Increased 1"}));
    EXPECT_EQ(Slot(1).GetCurrentCard()->TypeID, 3);
}

TEST_F(ComboManagerTest, EveryFifthMergeOfAStreakEarnsAWildCardAndTheStreakGoesOn) {
    ListenToCombo();
    StartAndDeal(0, TableOf({1, 1, 2, 3, 4, 5, 6, 9}));
    Play(0, 0);
    // Four merges take the slot from TypeID 1 to 5, a 32, one short of the reward; the 32 at index
    // 5 makes the fifth.
    for (size_t i = 1; i <= 4; ++i) Play(i, 0);
    EXPECT_EQ(PlayerManager().GetWildCards(), 0);
    Play(5, 0);
    EXPECT_EQ(std::count(streak.begin(), streak.end(), "AddWildCard"), 1);
    EXPECT_EQ(streak.back(), "AddWildCard");
    EXPECT_EQ(PlayerManager().GetWildCards(), 1);
    EXPECT_GT(PitchOf(Core::SoundManager::Instance->WildCardCollect), 0.0f);
    Play(6, 0);
    EXPECT_EQ(streak.back(), "Increased 6");
    EXPECT_EQ(std::count(streak.begin(), streak.end(), "AddWildCard"), 1);
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, 7);
}

// 512 and 512 make 1024, and the third card makes 2048. The slot empties after that merge has been
// counted, so "Increased 2" and "2048 1" come before "Broken".
TEST_F(ComboManagerTest, A2048CompletedInTheStreakSlotCountsTheMergeThenBreaksTheStreak) {
    ListenToCombo();
    StartAndDeal(0, TableOf({9, 9, 10, 1}));
    Play(0, 0);
    Play(1, 0);
    Play(2, 0);
    EXPECT_EQ(streak, (std::vector<std::string>{"Started 1", "Increased 1", "Increased 2", "2048 1", "Broken"}));
    EXPECT_FALSE(Slot(0).GetIsFull());
    EXPECT_FALSE(Glowing(0));
}

TEST_F(ComboManagerTest, EveryThirdCompleted2048PaysTheAnnouncedRewardAndTheCounterStartsOver) {
    ListenToCombo();
    // Eight 1024s make four 2048s; a ninth card keeps the table from emptying.
    StartAndDeal(0, TableOf({10, 10, 10, 10, 10, 10, 10, 10, 1}));
    // The first reward is announced as the level starts, before a card is played.
    ASSERT_EQ(cycle.size(), 1u);
    // Kept apart because the next announcement overwrites announced before the payout is compared.
    const Rewards2048 first = announced;
    const int gold = PlayerManager().GetGold();
    const int discards = PlayerManager().GetDiscards();
    const int wildCards = PlayerManager().GetWildCards();
    for (size_t i = 0; i < 8; i += 2) {
        Play(i, 0);
        Play(i + 1, 0);
        Run(0.5f);  // the completed card sinks out of the slot
    }
    // The third 2048 pays and announces the next reward before its own count is sent, so "2048 3"
    // follows both; the fourth counts from 1 again.
    EXPECT_EQ(cycle, (std::vector<std::string>{"Next " + Name(first), "2048 1", "2048 2", "Rewarded " + Name(first),
                                               "Next " + Name(announced), "2048 3", "2048 1"}));
    // The reward is drawn at random, so all three balances are compared: the announced one must
    // grow and the other two stay as they were.
    EXPECT_EQ(PlayerManager().GetGold() - gold, first == Rewards2048::Coin ? Cards::ComboManager::CoinDropAmount : 0);
    EXPECT_EQ(PlayerManager().GetDiscards() - discards, first == Rewards2048::Discard ? 1 : 0);
    // Each 2048 here takes one merge and then breaks its streak, so the wild card for five merges
    // cannot add to this difference.
    EXPECT_EQ(PlayerManager().GetWildCards() - wildCards, first == Rewards2048::WildCard ? 1 : 0);
}

TEST_F(ComboManagerTest, RewardsAreDrawnOneDiscardInFiveOneWildCardInFiveAndGoldOtherwise) {
    Start(0, {});
    // Lets the scene's own manager make its opening announcement before the listener below starts
    // to count.
    Frame();
    std::map<Rewards2048, int> drawn;
    OnEach(ComboManagerEvents::OnNewStreak2048RewardSet, [&drawn](Rewards2048 r) { ++drawn[r]; });
    constexpr int Draws = 2000;
    // Each new manager announces one reward in its first frame, so 2000 of them give 2000 draws
    // without a merge being played.
    for (int i = 0; i < Draws; ++i) world.CreateObject("Combo").AddComponent<Cards::ComboManager>();
    Frame();
    EXPECT_EQ(drawn[Rewards2048::None], 0);
    // For a chance of one in five, 2000 draws spread with a standard deviation of about 0.009, so
    // 0.03 leaves room for more than three of them.
    EXPECT_NEAR(drawn[Rewards2048::Discard] / double(Draws), Cards::ComboManager::DiscardDropChance, 0.03);
    EXPECT_NEAR(drawn[Rewards2048::WildCard] / double(Draws), Cards::ComboManager::WildCardDropChance, 0.03);
    EXPECT_NEAR(drawn[Rewards2048::Coin] / double(Draws), Cards::ComboManager::CoinDropChance, 0.03);
}

}  // namespace
}  // namespace game_test
