/*
 * Plays the table with keys and checks that highlighting, picking, dropping, discarding, tapping
 * the deck and playing a wild card end as the same moves made by a finger. Press sends one key and
 * runs the game until the pointer gesture it causes is over; Highlight repeats Tab until the
 * wanted point is reached, and most moves start from there. The outcome is read from the hand
 * slots, the card's place, the player's counts and the gate, which knows the held card and can
 * shut the table. Further tests cover interruptions, the tutorial, and what is left running or
 * shown afterwards.
 */
#include <optional>

#include "CaseName.h"
#include "engine/core/Input.h"
#include "game/cards/moves/TableView.h"
#include "game/core/KeyboardPlay.h"
#include "game/core/SettingsManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using engine::Key;

constexpr glm::vec2 Left{-4.0f, 8.0f};
constexpr glm::vec2 Right{4.0f, 8.0f};

class KeyboardPlayTest : public GameFixture {
protected:
    void TearDown() override {
        // The setting is static and one test switches it off, so it is put back here to keep it
        // from reaching the tests that follow.
        Core::SettingsManager::SetIdleHint(true);
        GameFixture::TearDown();
    }
    Core::KeyboardPlay& Keys() { return *world.FindObjectOfType<Core::KeyboardPlay>(); }
    // A key pressed, and the frames its gesture takes to reach the table.
    void Press(Key key, bool shift = false) {
        // The single frame lets the game take up the key; without it the wait could end at once,
        // before the scripted gesture had begun. The wait is capped at 1 s, and the last 0.1 s
        // gives the table time to act on the gesture.
        world.GetInput().PressKey({key, false, shift});
        Frame();
        RunUntil([this] { return !world.GetInput().IsScripting(); }, 1.0f);
        Run(0.1f);
    }
    bool HighlightIsAt(glm::vec2 at) {
        const std::optional<glm::vec3> shown = Keys().HighlightedAt();
        // No highlight counts as being somewhere else. Otherwise only x and y are compared, so the
        // highlight's depth does not matter.
        return shown && glm::distance(glm::vec2(*shown), at) < 0.05f;
    }
    // Tabs until the highlight rests on the point.
    void Highlight(glm::vec2 at) {
        // The place is checked before each Tab, so a highlight already there costs no key, and 24
        // tabs at most keep an unreachable point from looping forever. A failed ASSERT_TRUE leaves
        // only this helper; the calling test runs on.
        for (int i = 0; i < 24 && !HighlightIsAt(at); ++i) Press(Key::Tab);
        ASSERT_TRUE(HighlightIsAt(at)) << "nothing to highlight at " << at.x << ", " << at.y;
    }
    // The hand slot the highlight rests on, or -1.
    int HighlightedSlot() {
        for (int i = 0; i < 4; ++i)
            if (HighlightIsAt(SlotAt(i))) return i;
        return -1;
    }
    bool OnTableAtHome(Card& card) {
        // Both conditions are needed: a card that counts as InTable but is still on its way back
        // is not home yet.
        return card.ThisCardPlace == CardPlace::InTable && glm::distance(glm::vec2(card.MyTransform->Position()), glm::vec2(card.InitPos)) < 0.01f;
    }
};

struct SlotKeyCase {
    const char* Name;
    Key Pressed;
    // Counted from 0, so the key Num1 belongs to slot 0.
    int Slot;
};

class HandSlotKeyTest : public KeyboardPlayTest, public ::testing::WithParamInterface<SlotKeyCase> {};

TEST_P(HandSlotKeyTest, ANumberPutsTheHighlightedCardOnThatHandSlot) {
    const SlotKeyCase& c = GetParam();
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Card& card = CardAt(Left);
    Highlight(Left);
    Press(c.Pressed);
    // Looks at all four slots, so a card that landed in the wrong slot, or in a second one as
    // well, is noticed.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).GetCurrentCard(), i == c.Slot ? &card : nullptr) << i;
    EXPECT_EQ(card.ThisCardPlace, CardPlace::InHand);
}

INSTANTIATE_TEST_SUITE_P(Keys, HandSlotKeyTest,
                         ::testing::Values(SlotKeyCase{"One", Key::Num1, 0}, SlotKeyCase{"Two", Key::Num2, 1},
                                           SlotKeyCase{"Three", Key::Num3, 2}, SlotKeyCase{"Four", Key::Num4, 3}),
                         ByCaseName());

struct PickKeyCase {
    const char* Name;
    Key Pressed;
};

class PickKeyTest : public KeyboardPlayTest, public ::testing::WithParamInterface<PickKeyCase> {};

TEST_P(PickKeyTest, PicksUpTheCardWhichGoesWithTheHighlightAndPutsItDown) {
    const Key key = GetParam().Pressed;
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Card& card = CardAt(Left);
    Highlight(Left);
    Press(key);
    ASSERT_TRUE(Keys().IsHolding());
    EXPECT_EQ(Gate().HeldCard(), &card);
    // It waits over a hand slot, never over the discard slot.
    const int first = HighlightedSlot();
    // -1 would mean that the highlight rests on none of the four hand slots.
    ASSERT_GE(first, 0);
    // Picks a direction that surely has a neighbour: from slots 0 to 2 it goes right, from 3 it
    // goes left to 2. The target is thus always another hand slot than the first.
    Press(first < 3 ? Key::Right : Key::Left);
    const int target = HighlightedSlot();
    ASSERT_EQ(target, first < 3 ? first + 1 : first - 1);
    // The held card must have moved along with the highlight before it is put down.
    EXPECT_NEAR(glm::distance(glm::vec2(card.MyTransform->Position()), glm::vec2(SlotAt(target))), 0.0f, 0.05f);
    Press(key);
    EXPECT_FALSE(Keys().IsHolding());
    EXPECT_EQ(Slot(target).GetCurrentCard(), &card);
    EXPECT_FALSE(world.GetInput().PointerHeld());
}

INSTANTIATE_TEST_SUITE_P(Keys, PickKeyTest, ::testing::Values(PickKeyCase{"Enter", Key::Enter}, PickKeyCase{"Space", Key::Space}),
                         ByCaseName());

struct DropRuleCase {
    const char* Name;
    int InSlot;  // the value already in the first hand slot
    int Expected;
    bool Merged;
};

class KeyDropRuleTest : public KeyboardPlayTest, public ::testing::WithParamInterface<DropRuleCase> {};

// Keys drop by the same rules as a finger: equal cards merge, others go back.
TEST_P(KeyDropRuleTest, AKeyDropFollowsTheDropRules) {
    const DropRuleCase& c = GetParam();
    // The 5 stays on the table throughout, because the level would be won once the last card had
    // left it.
    StartAndDeal(0, {{c.InSlot, Right}, {1, Left}, {5, {0.0f, 12.0f}}});
    DragToSlot(CardAt(Right), 0);
    const engine::Ref<Card> card = &CardAt(Left);  // a merged card is gone
    Highlight(Left);
    Press(Key::Num1);
    ASSERT_NE(Slot(0).GetCurrentCard(), nullptr);
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, c.Expected);
    // Both sides flip together. A 1 on a 1 merges to 2, the dropped card is gone and the left side
    // is false; a 1 on a 3 leaves the 3, the card is back home and the left side is true.
    EXPECT_EQ(card.Get() && OnTableAtHome(*card.Get()), !c.Merged);
}

INSTANTIATE_TEST_SUITE_P(Rules, KeyDropRuleTest,
                         ::testing::Values(DropRuleCase{"EqualMerges", 1, 2, true}, DropRuleCase{"OtherValueGoesBack", 3, 3, false}),
                         ByCaseName());

struct SameMoveCase {
    const char* Name;
    Key Pressed;
    bool ToDiscard;  // else to the second hand slot
};

class SameMoveTest : public KeyboardPlayTest, public ::testing::WithParamInterface<SameMoveCase> {};

// A key makes the very move a finger makes: the table hears the same notices in the same order.
TEST_P(SameMoveTest, AKeyMoveIsHeardAsTheFingersMove) {
    const SameMoveCase& c = GetParam();
    // The finger and the key each move a card of value 1, so their notices can be compared, and
    // two discards let both throws go through. The 3 keeps the table from running empty.
    StartAndDeal(0, {{1, Left}, {1, Right}, {3, {0.0f, 12.0f}}}, PlayerStart{.Discards = 2});
    const auto target = [&] { return c.ToDiscard ? Discard().GetTransform().Position() : SlotAt(1); };
    notices.Clear();
    Drag(CardAt(Left), target());
    Run(0.5f);
    const std::vector<std::string> byFinger = notices.Names();
    // Cleared before the highlighting, so a notice caused by the Tab keys alone would also show up
    // as a difference.
    notices.Clear();
    Highlight(Right);
    Press(c.Pressed);
    // Together with the 0.1 s at the end of Press this makes the same 0.5 s that the finger's move
    // was given.
    Run(0.4f);
    // Two empty lists would be equal too, so the finger's move must have been heard at all.
    EXPECT_FALSE(byFinger.empty());
    EXPECT_EQ(notices.Names(), byFinger);
}

// The finger drops on slot 1 and Num3 on slot 2, so both cards meet an empty slot. With Num2 the
// second 1 would merge with the first, which is a different move.
INSTANTIATE_TEST_SUITE_P(Moves, SameMoveTest,
                         ::testing::Values(SameMoveCase{"NumberToHandSlot", Key::Num3, false},
                                           SameMoveCase{"XToDiscardSlot", Key::X, true}),
                         ByCaseName());

TEST_F(KeyboardPlayTest, XThrowsTheHighlightedCardIntoTheDiscardSlot) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    const engine::Ref<Card> card = &CardAt(Left);
    Highlight(Left);
    Press(Key::X);
    // The card may already be removed or merely be marked Destroyed, depending on how far its end
    // has come; either counts as thrown away.
    EXPECT_TRUE(!card.Get() || card.Get()->ThisCardPlace == CardPlace::Destroyed);
    EXPECT_EQ(PlayerManager().GetDiscards(), 0);
}

TEST_F(KeyboardPlayTest, DTapsTheDeckWithoutAHighlight) {
    StartAndDeal(3, {{1, Left}, {3, Right}});
    // Counted before the key, as one tap must take exactly one closed card from the deck.
    const size_t closed = Deck().GetClosedCardsInDeck().size();
    Press(Key::D);
    Run(1.0f);
    EXPECT_EQ(Deck().GetClosedCardsInDeck().size(), closed - 1);
}

TEST_F(KeyboardPlayTest, WPlaysAWildCardOntoTheHighlightedHandCard) {
    StartAndDeal(0, {{1, Left}, {3, Right}}, PlayerStart{.WildCards = 1});
    DragToSlot(CardAt(Left), 0);
    Highlight(SlotAt(0));
    Press(Key::W);
    Run(0.5f);
    ASSERT_NE(Slot(0).GetCurrentCard(), nullptr);
    // The wild card turns the 1 into a 2, and the only one the player had is spent.
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, 2);
    EXPECT_EQ(PlayerManager().GetWildCards(), 0);
}

TEST_F(KeyboardPlayTest, EscPutsAPickedCardBack) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Card& card = CardAt(Left);
    Highlight(Left);
    Press(Key::Enter);
    ASSERT_TRUE(Keys().IsHolding());
    Press(Key::Escape);
    EXPECT_FALSE(Keys().IsHolding());
    EXPECT_TRUE(OnTableAtHome(card));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).GetCurrentCard(), nullptr) << i;
}

TEST_F(KeyboardPlayTest, ArrowsGoTheirWayAndTabWalksEveryPlaceBothWays) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Highlight(Left);
    Press(Key::Right);
    EXPECT_TRUE(HighlightIsAt(Right));
    Press(Key::Up);  // nothing lies above
    EXPECT_TRUE(HighlightIsAt(Right));
    Press(Key::Left);
    EXPECT_TRUE(HighlightIsAt(Left));
    Press(Key::Down);
    // Which place lies below is left open; it only has to be lower than the card.
    EXPECT_LT(Keys().HighlightedAt()->y, Left.y);
    Highlight(Left);
    // Tab goes one place on and Shift with Tab one place back, so the pair must end where it
    // began.
    Press(Key::Tab);
    EXPECT_FALSE(HighlightIsAt(Left));
    Press(Key::Tab, true);
    EXPECT_TRUE(HighlightIsAt(Left));
}

TEST_F(KeyboardPlayTest, AHeldGateRefusesEveryTableKey) {
    StartAndDeal(3, {{1, Left}, {3, Right}});
    Card& card = CardAt(Left);
    const size_t closed = Deck().GetClosedCardsInDeck().size();
    Gate().SetHeld(true);
    // In this order the keys would highlight, pick, drop, discard and tap the deck if the gate let
    // them through, so each check below has something to catch.
    for (Key key : {Key::Tab, Key::Enter, Key::Num1, Key::X, Key::D, Key::Tab, Key::Num2, Key::Enter}) Press(key);
    Run(1.0f);
    EXPECT_FALSE(Keys().HighlightedAt());
    EXPECT_FALSE(Keys().IsHolding());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(i).GetCurrentCard(), nullptr) << i;
    EXPECT_EQ(Deck().GetClosedCardsInDeck().size(), closed);
    EXPECT_EQ(PlayerManager().GetDiscards(), 1);
    // The same card and key must work as soon as the gate opens, which shows that the refused keys
    // left nothing behind.
    Gate().SetHeld(false);
    Highlight(Left);
    Press(Key::Num1);
    EXPECT_EQ(Slot(0).GetCurrentCard(), &card);
}

struct RefusedPickCase {
    const char* Name;
    bool ShutBeforePress;  // the gate shuts between the key and the press it makes
};

class RefusedPickTest : public KeyboardPlayTest, public ::testing::WithParamInterface<RefusedPickCase> {};

// Whatever stops a pick, the pointer is let go, so a finger can play on.
TEST_P(RefusedPickTest, ThePointerIsLetGo) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Card& other = CardAt(Right);
    Highlight(Left);
    // Press would run until the gesture is over. Here only one frame passes, so the advertisement
    // can come between the key and the pointer's press; the other case runs on until the gate has
    // a held card.
    world.GetInput().PressKey({Key::Enter});
    Frame();
    if (!GetParam().ShutBeforePress) {
        RunUntil([this] { return Gate().HeldCard() != nullptr; }, 0.5f);
        ASSERT_TRUE(Keys().IsHolding());
    }
    // An advertisement starts and ends.
    Core::Events::CoreEvents::OnInGameRewardedADStarted.Invoke();
    Run(0.1f);
    Core::Events::CoreEvents::OnInGameRewardedADFinished.Invoke();
    Run(0.1f);
    EXPECT_FALSE(Keys().IsHolding());
    EXPECT_FALSE(world.GetInput().PointerHeld());
    // A finger's drag of the other card is the real proof that neither the pointer nor the gate is
    // still taken.
    DragToSlot(other, 2);
    EXPECT_EQ(Slot(2).GetCurrentCard(), &other);
}

INSTANTIATE_TEST_SUITE_P(Picks, RefusedPickTest,
                         ::testing::Values(RefusedPickCase{"ShutBeforeThePress", true}, RefusedPickCase{"ShutWhileHeld", false}),
                         ByCaseName());

// A player who cannot drag gets through the lessons as well.
TEST_F(KeyboardPlayTest, TheTutorialsFirstLessonPlaysWithTheKeys) {
    Start(0, {}, PlayerStart{.TotalLevelsPlayed = 0}, 1, "Tutorial");
    // The tutorial lays out its own cards, so the test waits until input is allowed and a card
    // lies open, then takes the first one's place and value from the table view instead of
    // assuming them.
    ASSERT_TRUE(RunUntil([this] { return CanInput() && !Cards::TableView::Read().Open.empty(); }));
    const Cards::TableView table = Cards::TableView::Read();
    Highlight(table.Open.front().At);
    Press(Key::Num1);
    ASSERT_NE(Slot(0).GetCurrentCard(), nullptr);
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, table.Open.front().Value);
}

// Keys wake the game only while a gesture lasts: afterwards nothing of theirs keeps running.
TEST_F(KeyboardPlayTest, OnceAKeysGestureIsMadeNothingKeepsRunning) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    // Switched off so that the hint cannot change the number of routines, which has to depend on
    // the keys alone.
    Core::SettingsManager::SetIdleHint(false);
    Run(1.0f);
    // The count at rest, taken after a second for the deal to settle. It must go up while a card
    // is held and return to exactly this number afterwards.
    const size_t resting = world.Routines().Count();
    Highlight(Left);
    Press(Key::Enter);
    EXPECT_GT(world.Routines().Count(), resting);  // the held card follows the pointer
    Press(Key::Enter);
    Run(2.0f);
    EXPECT_FALSE(Keys().IsHolding());
    EXPECT_EQ(world.Routines().Count(), resting);
}

TEST_F(KeyboardPlayTest, TheHighlightGoesWhenTheLevelEnds) {
    StartAndDeal(0, {{1, Left}});
    Highlight(Left);
    Press(Key::Num1);  // the last card leaves the table
    ASSERT_TRUE(RunUntil([this] { return Shown(Screens().GetWinScreen()); }));
    EXPECT_FALSE(Keys().HighlightedAt());
}

TEST_F(KeyboardPlayTest, AFingerOnTheScreenHidesTheHighlight) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Card& card = CardAt(Left);
    Highlight(Left);
    Drag(card, {0.0f, -3.5f, 0.0f});  // picked up and put back by a finger
    EXPECT_FALSE(Keys().HighlightedAt());
    // The finger only hides the highlight; the next key brings it back.
    Press(Key::Tab);
    EXPECT_TRUE(Keys().HighlightedAt());
}

}  // namespace
}  // namespace game_test
