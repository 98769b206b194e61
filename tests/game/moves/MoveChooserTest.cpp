/*
 * Checks which single move the bot picks for a given table. Table() builds the view the chooser
 * sees from plain lists of values, and each case compares the text of the chosen move with the
 * expected one. Read together, the cases describe an order of preference: merges come first, then
 * cards that prepare a merge or fill a free slot, then the deck, with helpers used when the hand
 * is tight. A separate test covers locked slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/cards/moves/MoveChooser.h"
#include "tests/CaseName.h"

namespace {

using Cards::MoveChooser;
using Cards::TableMove;
using Cards::TableView;

// A table as the bot sees it: open card values, hand values (0 empty), the deck and helpers.
TableView Table(std::vector<int> open, std::vector<int> hand, int deckTop = 0, int deckClosed = 0, int wildCards = 0,
                int discards = 0) {
    TableView view;
    view.CanInput = true;
    for (size_t i = 0; i < open.size(); ++i) {
        TableView::TableCard card;
        card.Value = open[i];
        card.At = {static_cast<float>(i), 5.0f, 0.0f};
        view.Open.push_back(card);
    }
    // The total is larger than the open list, so the table does not look nearly cleared to the
    // chooser.
    view.CardsOnTable = static_cast<int>(open.size()) + 3;  // and some closed ones
    for (int value : hand) {
        TableView::HandSlot slot;
        slot.Value = value;
        // An empty slot can neither take a merge nor give its card away; the chooser has to
        // recognise it as free by its value of 0.
        slot.CanTake = slot.CanGive = value != 0;
        view.Hand.push_back(slot);
    }
    // The deck counts as in play if it shows an open card or still has closed ones, so the default
    // arguments mean no deck.
    view.DeckInPlay = deckTop != 0 || deckClosed > 0;
    view.DeckTop = deckTop;
    view.DeckClosed = deckClosed;
    view.WildCards = wildCards;
    view.Discards = discards;
    return view;
}

// Why serves both as the failure message and, through CaseName, as the test's name, so it must
// differ between cases.
struct Case {
    const char* Why;
    TableView Table;
    const char* Expected;  // TableMove::ToString, or "" for no move
};

class MoveChooserTest : public ::testing::TestWithParam<Case> {};

TEST_P(MoveChooserTest, ChoosesASensibleMove) {
    const Case& c = GetParam();
    const std::optional<TableMove> move = MoveChooser::Choose(c.Table);
    // No move becomes an empty string, so both outcomes go through one comparison.
    EXPECT_EQ(move ? move->ToString() : "", c.Expected) << c.Why;
}

// Cards and slots are counted from zero. With 9, 6, 6 open and a 2 in hand, card 1 goes down
// because the other 6 can then merge onto it. The wild card raises slot 0 from 4 to 5 to match
// slot 1. Values are powers of two: two tens make an eleven, and 2 to the 11th is 2048, so that
// slot becomes free.
INSTANTIATE_TEST_SUITE_P(
    Tables, MoveChooserTest,
    ::testing::Values(
        Case{"a table card merges before any other card is put down", Table({5, 3, 2}, {3, 0, 0, 0}), "card 1 -> slot 0"},
        Case{"an open card that pairs with another goes down first", Table({9, 6, 6}, {2, 0, 0, 0}), "card 1 -> slot 1"},
        Case{"the deck's open card merges", Table({}, {4, 0, 0, 0}, 4, 2), "deck -> slot 0"},
        Case{"two equal cards in hand merge to free a slot", Table({7}, {2, 5, 2, 9}), "slot 0 -> slot 2"},
        Case{"a free slot is used before the deck", Table({7}, {2, 5, 0, 0}, 0, 3), "card 0 -> slot 2"},
        Case{"the deck is tapped when the hand is full", Table({7}, {2, 5, 3, 1}, 0, 3), "tap deck"},
        Case{"the last free slot is kept by a discard while one is left", Table({7}, {2, 5, 3, 0}, 0, 0, 0, 1), "discard card 0"},
        Case{"with nothing else left the last slot is used", Table({7}, {2, 5, 3, 0}), "card 0 -> slot 3"},
        Case{"a wild card lifts a hand card onto its neighbour's value", Table({3}, {4, 5, 9, 7}, 0, 0, 1), "wild card -> slot 0"},
        Case{"a discard clears the table when nothing else moves", Table({8}, {4, 6, 9, 10}, 0, 0, 0, 1), "discard card 0"},
        Case{"a locked hand, an empty deck and no helper: no move", Table({8, 7}, {4, 6, 9, 10}), ""},
        Case{"a merge that makes 2048 frees its slot", Table({10}, {10, 4, 6, 9}), "card 0 -> slot 0"}),
    [](const auto& info) { return CaseName(info.param.Why); });

TEST(AutoplayBotLockedSlotTest, NeverPutsACardIntoALockedSlot) {
    TableView view = Table({3}, {0, 0, 0, 0});
    // Together with the line below this locks all four slots. They are empty and there is no deck
    // or helper, so the lock alone rules out a move.
    for (size_t i = 1; i < view.Hand.size(); ++i) view.Hand[i].Locked = true;
    view.Hand[0].Locked = true;
    EXPECT_FALSE(MoveChooser::Choose(view).has_value());
    // Opens a slot in the middle, so the chooser must skip the locked slots 0 and 1 instead of
    // taking the first empty one.
    view.Hand[2].Locked = false;
    ASSERT_TRUE(MoveChooser::Choose(view).has_value());
    EXPECT_EQ(MoveChooser::Choose(view)->ToString(), "card 0 -> slot 2");
}

}  // namespace
