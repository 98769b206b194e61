// The rules model the level checker plays with: if it drifts from the table's rules, the
// checker's verdict on the shipped levels means nothing.
#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tools/levels/CoverMap.h"
#include "tools/levels/DealtLevel.h"
#include "tools/levels/TableState.h"

using namespace LevelTools;

namespace {

CardRecord Card(int type, float x, float y, int layer, float tilt = 0.0f) {
    CardRecord card;
    card.TypeID = type;
    card.LayerZ = layer;
    card.InitPos = {x, y, TableGeometry::RestingZ(layer)};
    card.InitRot = {0.0f, 0.0f, tilt};
    card.IsWildCard = type == CardType::Wild;
    return card;
}

CardRecord Frozen(int type, float x, float y, int layer, int ice) {
    CardRecord card = Card(type, x, y, layer);
    card.FrozenCount = ice;
    return card;
}

CardRecord Bomb(float x, float y, int layer, int moves) {
    CardRecord card = Card(CardType::Bomb, x, y, layer);
    card.RemainingMoves = moves;
    return card;
}

// A table dealt from the given cards; cards far apart (x steps of 4) do not touch.
struct Table {
    explicit Table(std::vector<CardRecord> cards, int deckSize = 0, TableHelpers helpers = TableHelpers::ForLevel(20)) {
        LevelRecord level;
        level.DeckSize = deckSize;
        level.Cards = std::move(cards);
        Dealt = std::make_unique<DealtLevel>(level, helpers, 7);
        State = std::make_unique<TableState>(*Dealt, 7);
    }
    TableState& operator*() { return *State; }
    TableState* operator->() { return State.get(); }

    std::unique_ptr<DealtLevel> Dealt;
    std::unique_ptr<TableState> State;
};

}  // namespace

TEST(LevelFilesCoverTest, HigherOverlappingCardsCover) {
    struct Case {
        float Dx, Dy;
        int LowerLayer, UpperLayer;
        float LowerTilt, UpperTilt;
        bool Covered;
    } cases[] = {
        {0.0f, 0.0f, 0, 1, 0.0f, 0.0f, true},    // straight on top
        {2.9f, 4.1f, 0, 1, 0.0f, 0.0f, true},    // corners just overlapping
        {3.1f, 0.0f, 0, 1, 0.0f, 0.0f, false},   // side by side
        {0.0f, 4.3f, 0, 1, 0.0f, 0.0f, false},   // one above the other
        {0.0f, 0.0f, 1, 1, 0.0f, 0.0f, false},   // one layer never covers itself
        {3.2f, 0.0f, 0, 1, 8.0f, -8.0f, true},   // fanned apart at the top, they meet at the bottom
        {3.2f, 0.0f, 0, 1, 8.0f, 8.0f, false},   // turned alike, they stay apart
    };
    for (const Case& c : cases) {
        const CoverMap covers(
            {Card(1, 0.0f, 0.0f, c.LowerLayer, c.LowerTilt), Card(1, c.Dx, c.Dy, c.UpperLayer, c.UpperTilt)});
        EXPECT_EQ(covers.IsCoveredAtStart(0), c.Covered) << c.Dx << ", " << c.Dy << " tilts " << c.LowerTilt;
        EXPECT_FALSE(covers.IsCoveredAtStart(1));
    }
}

TEST(LevelFilesCoverTest, TiltTurnsCounterclockwiseForPositiveAngles) {
    // A card turned by +8 degrees reaches down to the right with its lower right corner.
    const CardRecord below = Card(1, 3.1f, -3.6f, 0);
    EXPECT_TRUE(CoverMap({below, Card(1, 0.0f, 0.0f, 1, 8.0f)}).IsCoveredAtStart(0));
    EXPECT_FALSE(CoverMap({below, Card(1, 0.0f, 0.0f, 1, -8.0f)}).IsCoveredAtStart(0));
}

TEST(LevelFilesCoverTest, CardsAboveCountsEveryCardInTheWay) {
    // 0 lies under 1, which lies under 2; 3 lies elsewhere.
    const CoverMap covers({Card(1, 0, 0, 0), Card(1, 0, 2, 1), Card(1, 0, 4, 2), Card(1, 8, 0, 3)});
    std::vector<int> above = covers.Above(0);
    std::sort(above.begin(), above.end());
    EXPECT_EQ(above, (std::vector<int>{1, 2}));
}

TEST(LevelFilesTableTest, CoveredCardOpensWhenAllItsCoversHaveLeft) {
    // Card 0 lies under cards 1 and 2, which lie side by side.
    Table table({Card(1, 0, 0, 0), Card(1, -1.6f, 1, 1), Card(2, 1.6f, 1, 1)});
    EXPECT_EQ(table->PlaceOf(0), TableState::Place::Covered);
    EXPECT_TRUE(table->Apply(TableMove::TableToSlot(2, 0)));
    EXPECT_EQ(table->PlaceOf(0), TableState::Place::Covered);
    EXPECT_TRUE(table->Apply(TableMove::TableToSlot(1, 1)));
    EXPECT_EQ(table->PlaceOf(0), TableState::Place::Open);
    EXPECT_FALSE(table->Won());
    EXPECT_TRUE(table->Apply(TableMove::TableToSlot(0, 1)));  // the 2 merges into the 2
    EXPECT_TRUE(table->Won());
    EXPECT_EQ(table->HandValue(0), 2);
    EXPECT_EQ(table->HandValue(1), 2);
}

TEST(LevelFilesTableTest, RefusedMovesChangeNothing) {
    Table table({Card(1, 0, 0, 0), Card(3, 8, 0, 1), Card(2, -8, 0, 0)});
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(0, 0)));
    EXPECT_FALSE(table->Apply(TableMove::TableToSlot(1, 0)));  // an 8 onto a 2
    EXPECT_FALSE(table->Apply(TableMove::HandToSlot(0, 0)));   // onto its own slot
    EXPECT_FALSE(table->Apply(TableMove::TapDeck()));          // no deck
    EXPECT_FALSE(table->Apply(TableMove::WildToSlot(0)));      // no wild card
    EXPECT_EQ(table->CardsOnTable(), 2);
    EXPECT_EQ(table->HandValue(0), 1);
}

TEST(LevelFilesTableTest, TheFirstLevelPlaysWithOneSlot) {
    Table table({Card(1, 0, 0, 0), Card(2, 8, 0, 0)}, 0, TableHelpers::ForLevel(1));
    EXPECT_EQ(table->HandSlots(), 1);
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(0, 0)));
    EXPECT_FALSE(table->Apply(TableMove::TableToSlot(1, 1)));
    std::vector<TableMove> moves;
    table->LegalMoves(moves);
    EXPECT_TRUE(moves.empty());
}

TEST(LevelFilesTableTest, A2048LeavesItsSlot) {
    Table table({Card(10, 0, 0, 0), Card(10, 4, 0, 0), Card(10, 8, 0, 0), Card(10, -4, 0, 0), Card(1, -8, 0, 0)});
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(table->Apply(TableMove::TableToSlot(2 * round, 0)));
        ASSERT_TRUE(table->Apply(TableMove::TableToSlot(2 * round + 1, 0)));
        EXPECT_EQ(table->HandValue(0), 0);
    }
    EXPECT_EQ(table->Completed2048(), 2);
}

TEST(LevelFilesTableTest, EveryFifthMergeInARowIntoOneSlotEarnsAWildCard) {
    // Cards of value 2, 2, 4, 8, 16, 32 merge one after another into slot 0; an odd 2 goes elsewhere.
    Table table({Card(1, -8, 0, 0), Card(1, -4, 0, 0), Card(2, 0, 0, 0), Card(3, 4, 0, 0), Card(4, 8, 0, 0),
                 Card(5, -8, 8, 0), Card(1, 0, 8, 0), Card(6, 8, 8, 0)});
    for (int card = 0; card < 5; ++card) ASSERT_TRUE(table->Apply(TableMove::TableToSlot(card, 0)));
    EXPECT_EQ(table->StreakLength(), 4);
    EXPECT_EQ(table->WildCards(), 0);
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(5, 0)));
    EXPECT_EQ(table->WildCards(), 1);
    // The wild card raises any card in hand one value; a merge elsewhere starts a new streak.
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(6, 1)));
    ASSERT_TRUE(table->Apply(TableMove::WildToSlot(1)));
    EXPECT_EQ(table->HandValue(1), 2);
    EXPECT_EQ(table->StreakSlot(), 1);
    EXPECT_EQ(table->StreakLength(), 1);
    EXPECT_EQ(table->WildCards(), 0);
}

TEST(LevelFilesTableTest, DeckOpensOneCardAtATimeOntoAPile) {
    Table table({Card(1, 0, 0, 0)}, 3);
    EXPECT_EQ(table->ClosedDeckCards(), 2);
    EXPECT_EQ(table->OpenDeckCards(), 1);
    const int first = table->DeckTop();
    ASSERT_TRUE(table->Apply(TableMove::TapDeck()));
    const int second = table->DeckTop();
    EXPECT_EQ(table->OpenDeckCards(), 2);
    ASSERT_TRUE(table->Apply(TableMove::DeckToSlot(0)));  // the newer card is played ...
    EXPECT_EQ(table->HandValue(0), second);
    EXPECT_EQ(table->DeckTop(), first);  // ... and the older one is playable again
    ASSERT_TRUE(table->Apply(TableMove::DeckToSlot(first == second ? 0 : 1)));
    EXPECT_EQ(table->OpenDeckCards(), 1);  // the pile ran empty, so the last card opened by itself
    EXPECT_EQ(table->ClosedDeckCards(), 0);
}

TEST(LevelFilesTableTest, BombCountsTheMoveThatUncoversItTwice) {
    struct Case {
        int Moves;
        bool Fails;
    } cases[] = {{2, true}, {3, false}};
    for (const Case& c : cases) {
        Table table({Bomb(0, 0, 0, c.Moves), Card(1, 0, 1, 1), Card(1, 8, 0, 0)});
        EXPECT_EQ(table->Dead(), c.Fails);
        ASSERT_TRUE(table->Apply(TableMove::TableToSlot(1, 0)));
        EXPECT_EQ(table->Failed(), c.Fails) << c.Moves;
        EXPECT_EQ(table->PlaceOf(0), TableState::Place::Gone);
    }
}

TEST(LevelFilesTableTest, BombCountsDeckCardsButNotMergesInHand) {
    Table table({Bomb(0, 0, 0, 20), Card(1, 0, 1, 1), Card(1, 8, 0, 0), Card(1, -8, 0, 0)}, 4);
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(2, 0)));
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(3, 1)));
    EXPECT_EQ(table->BombMovesOf(0), 18);
    ASSERT_TRUE(table->Apply(TableMove::HandToSlot(1, 0)));
    EXPECT_EQ(table->BombMovesOf(0), 18);
    ASSERT_TRUE(table->Apply(TableMove::DeckToSlot(1)));
    EXPECT_EQ(table->BombMovesOf(0), 17);
}

TEST(LevelFilesTableTest, WaitingHammerStrikesTheFrozenCardThatTurnsUp) {
    // The hammer lies open; the frozen 4 lies under a 2.
    Table table({Card(CardType::Hammer, 8, 0, 0), Frozen(2, 0, 0, 0, 1), Card(1, 0, 1, 1)});
    EXPECT_EQ(table->PlaceOf(0), TableState::Place::Open);
    EXPECT_FALSE(table->Dead());
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(2, 0)));
    EXPECT_EQ(table->IceOf(1), 0);
    EXPECT_EQ(table->PlaceOf(0), TableState::Place::Gone);
    EXPECT_TRUE(table->Apply(TableMove::TableToSlot(1, 1)));
    EXPECT_TRUE(table->Won());
}

TEST(LevelFilesTableTest, HammerAndFrozenCardOpenAtTheDealNeverMeet) {
    Table table({Card(CardType::Hammer, 8, 0, 0), Frozen(2, 0, 0, 0, 1)});
    EXPECT_TRUE(table->Dead());
    EXPECT_FALSE(table->IsPlayable(1));
}

TEST(LevelFilesTableTest, DoubleIceNeedsTwoHammers) {
    // The frozen 4 lies open once the 2 has gone; each hammer lies under its own 8.
    Table table({Frozen(2, 0, 0, 0, 2), Card(1, 0, 1, 1), Card(CardType::Hammer, 8, 0, 0), Card(3, 8, 1, 1),
                 Card(CardType::Hammer, -8, 0, 0), Card(3, -8, 1, 1)});
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(1, 0)));
    EXPECT_EQ(table->IceOf(0), 2);
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(3, 1)));  // the first hammer turns up and strikes
    EXPECT_EQ(table->IceOf(0), 1);
    EXPECT_FALSE(table->IsPlayable(0));
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(5, 1)));
    EXPECT_EQ(table->IceOf(0), 0);
    EXPECT_TRUE(table->IsPlayable(0));
}

TEST(LevelFilesTableTest, HammerWithMoreIceLeftThanHammersIsDead) {
    Table table({Frozen(2, 0, 0, 0, 2), Card(1, 0, 1, 1), Card(CardType::Hammer, 8, 0, 0), Card(3, 8, 1, 1)});
    EXPECT_TRUE(table->Dead());
}

TEST(LevelFilesTableTest, UncoveredWildCardJoinsTheDeckAsItsFourthCard) {
    // Deck of six: one opens at the deal, five stay closed; the wild card lies under a 2.
    Table table({Card(CardType::Wild, 0, 0, 0), Card(1, 0, 1, 1), Card(4, 8, 0, 0)}, 6);
    ASSERT_TRUE(table->Apply(TableMove::TableToSlot(1, 0)));
    EXPECT_EQ(table->PlaceOf(0), TableState::Place::Gone);  // it left the table for the deck
    EXPECT_EQ(table->ClosedDeckCards(), 6);
    for (int tap = 0; tap < 2; ++tap) {
        ASSERT_TRUE(table->Apply(TableMove::TapDeck()));
        EXPECT_NE(table->DeckTop(), CardType::Wild);
    }
    ASSERT_TRUE(table->Apply(TableMove::TapDeck()));
    EXPECT_EQ(table->DeckTop(), CardType::Wild);
    EXPECT_FALSE(table->Apply(TableMove::DeckToSlot(1)));  // never into an empty slot
    ASSERT_TRUE(table->Apply(TableMove::DeckToSlot(0)));
    EXPECT_EQ(table->HandValue(0), 2);
}

TEST(LevelFilesTableTest, AscendingAndDescendingCardsWrapAround) {
    struct Case {
        int Type;
        int Before, After;
    } cases[] = {{CardType::Ascending, CardType::Largest, CardType::First},
                 {CardType::Descending, CardType::First, CardType::Largest}};
    for (const Case& c : cases) {
        Table table({Card(c.Type, 0, 0, 0), Card(1, 8, 0, 0), Card(1, -8, 0, 0)});
        ASSERT_TRUE(table->Apply(TableMove::TableToSlot(1, 0)));
        // Moving the hand card between slots puts a card into a slot each time.
        for (int step = 0; step < 10 && table->ValueOf(0) != c.Before; ++step)
            ASSERT_TRUE(table->Apply(TableMove::HandToSlot(table->HandValue(0) ? 0 : 1, table->HandValue(0) ? 1 : 0)));
        ASSERT_EQ(table->ValueOf(0), c.Before);
        ASSERT_TRUE(table->Apply(TableMove::TableToSlot(2, table->HandValue(0) ? 0 : 1)));
        EXPECT_EQ(table->ValueOf(0), c.After);
        // The card itself keeps its value when it is the one put into a slot.
        const int value = table->ValueOf(0);
        ASSERT_TRUE(table->Apply(TableMove::TableToSlot(0, 2)));
        EXPECT_EQ(table->HandValue(2), value);
    }
}

TEST(LevelFilesTableTest, PlayerSeesOnlyFaceUpValues) {
    Table table({Card(5, 0, 0, 0), Card(1, 0, 1, 1)}, 3);
    const TableState view = table->PlayerView();
    EXPECT_EQ(view.ValueOf(0), TableState::Unknown);
    EXPECT_EQ(view.ValueOf(1), 1);
    EXPECT_NE(view.DeckTop(), TableState::Unknown);
}

TEST(LevelFilesTableTest, DiscardsOnlyFromTheTenthLevelOn) {
    for (int level : {9, 10}) {
        TableHelpers helpers = TableHelpers::ForLevel(level);
        helpers.Discards = 1;
        Table table({Card(1, 0, 0, 0), Card(2, 0, 1, 1)}, 0, helpers);
        EXPECT_EQ(table->Apply(TableMove::DiscardTable(1)), level >= 10) << level;
    }
}
