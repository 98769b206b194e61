/*
 * Checks when the table counts as a dead end, meaning no move is left that changes it. Each case
 * deals one open card over a closed one, fills the hand slots directly, may lock a slot, and then
 * asks DeadEnd once. A separate test covers the level that has just been won.
 */
#include "game/cards/DeadEnd.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::DeadEnd;

// A hand of four different cards, and on the table a face-up 64 over a closed card.
struct DeadEndCase {
    const char* Name;
    std::vector<int> Hand;  // the cards lying in slots 0.., a 0 leaves the slot empty
    int OpenCard = 6;
    int DeckSize = 0;
    // A case that names Player replaces this default as a whole, which is why the wild card case
    // sets Discards to 0 again.
    PlayerStart Player{.Discards = 0};
    int LockedSlot = -1;  // a slot that takes no card
    bool Expected;
};

class DeadEndTest : public GameFixture, public ::testing::WithParamInterface<DeadEndCase> {};

TEST_P(DeadEndTest, NoMoveLeftThatChangesTheTable) {
    const DeadEndCase& c = GetParam();
    StartAndDeal(c.DeckSize, {{1, {0.0f, 6.0f}, 0}, {c.OpenCard, {0.0f, 6.5f}, 1}}, c.Player);
    for (size_t i = 0; i < c.Hand.size(); ++i)
        if (c.Hand[i] > 0) CardInSlot(c.Hand[i], static_cast<int>(i));
    // Locked only after the hand is filled, so the lock cannot interfere with placing the cards.
    if (c.LockedSlot >= 0) Slot(c.LockedSlot).SetIsLocked(true);
    EXPECT_EQ(DeadEnd::IsReached(), c.Expected);
}

// In the first case the hand holds 1 to 4 and the open 6 matches none of them. The others add a
// way out, such as a 6 or a second 2 in the hand, except the locked slot, which takes the way out
// away again.
INSTANTIATE_TEST_SUITE_P(
    Tables, DeadEndTest,
    ::testing::Values(DeadEndCase{.Name = "a full hand of four values and nothing else", .Hand = {1, 2, 3, 4}, .Expected = true},
                      DeadEndCase{.Name = "the open card merges", .Hand = {1, 2, 6, 4}, .Expected = false},
                      DeadEndCase{.Name = "two hand cards merge", .Hand = {1, 2, 2, 4}, .Expected = false},
                      DeadEndCase{.Name = "an empty slot", .Hand = {1, 2, 3, 0}, .Expected = false},
                      DeadEndCase{.Name = "the only empty slot is locked", .Hand = {1, 2, 3, 0}, .LockedSlot = 3, .Expected = true},
                      DeadEndCase{.Name = "a closed deck card", .Hand = {1, 2, 3, 4}, .DeckSize = 2, .Expected = false},
                      DeadEndCase{.Name = "a discard", .Hand = {1, 2, 3, 4}, .Player = {.Discards = 1}, .Expected = false},
                      DeadEndCase{.Name = "a wild card", .Hand = {1, 2, 3, 4}, .Player = {.WildCards = 1, .Discards = 0},
                                  .Expected = false}),
    ByCaseName());

using DeadEndWonTest = GameFixture;

TEST_F(DeadEndWonTest, AWonLevelIsNoDeadEnd) {
    StartAndDeal(0, {{1, {0.0f, 6.0f}}}, PlayerStart{.Discards = 0});
    // The only card leaves the table, which wins the level.
    DragToSlot(TableCardAt({0.0f, 6.0f}), 0);
    EXPECT_FALSE(DeadEnd::IsReached());
}

}  // namespace
}  // namespace game_test
