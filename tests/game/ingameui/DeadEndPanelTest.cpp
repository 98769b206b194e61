/*
 * Checks the panel that tells the player no move is left: when it comes, what it offers and what
 * its buttons lead to. Lay builds the level from a Table whose default values already form a dead
 * end, so a test changes only what opens a way out or alters the offers. Tests that expect the
 * panel first let a second pass. Advertisements are answered by the test through the scripted
 * services, as watched to the end or closed early.
 */
#include "engine/ui/UIRect.h"
#include "game/core/events/CoreEvents.h"
#include "game/ui/ingame/DeadEndPanel.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using UI::InGame::DeadEndPanel;

// A face-up 64 over a closed card on the table, and what lies in the hand.
struct Table {
    std::vector<int> Hand = {1, 2, 3, 4};  // the cards lying in slots 0.., a 0 leaves the slot empty
    // Matches no card of the default hand 1, 2, 3, 4, so it has nothing to merge with. A 6 in the
    // hand turns it into a move.
    int OpenCard = 6;
    // With no deck there is no closed card left to turn over.
    int DeckSize = 0;
    // A discard in stock would be a way out, hence 0. A case that sets its own Player replaces
    // this whole initializer, so it must state Discards again.
    PlayerStart Player{.Discards = 0};
    // A negative number locks no slot.
    int LockedSlot = -1;
};

// A dead end is told within this time.
constexpr float WithinASecond = 1.0f;

class DeadEndPanelTest : public GameFixture {
protected:
    void Lay(const Table& table) {
        // The card on layer 1 lies half a unit from the one on layer 0 and covers it. The covered
        // card is a 1, which would match the 1 in the default hand, so the dead end depends on it
        // staying covered.
        StartAndDeal(table.DeckSize, {{1, {0.0f, 6.0f}, 0}, {table.OpenCard, {0.0f, 6.5f}, 1}}, table.Player);
        // The hand is filled only after the deal is over, straight into the slots, so no move has
        // to be played to get there.
        for (size_t i = 0; i < table.Hand.size(); ++i)
            if (table.Hand[i] > 0) CardInSlot(table.Hand[i], static_cast<int>(i));
        if (table.LockedSlot >= 0) Slot(table.LockedSlot).SetIsLocked(true);
    }
    DeadEndPanel& Notice() { return *world.FindObjectOfType<DeadEndPanel>(); }
    bool Offered(const std::string& button) { return Shown(button); }
};

struct NoticeCase {
    const char* Name;
    Table At;
    bool Told;
};

class DeadEndNoticeTest : public DeadEndPanelTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(DeadEndNoticeTest, ComesWithinASecondOfADeadEndAndNeverWhileAMoveRemains) {
    const NoticeCase& c = GetParam();
    Lay(c.At);
    Run(WithinASecond);
    EXPECT_EQ(Notice().IsShown(), c.Told);
    // A move that remains stays open to the player, for as long as they wait.
    Run(5.0f);
    // The second look, five seconds later, catches a notice that comes late as well as one that
    // goes away by itself.
    EXPECT_EQ(Notice().IsShown(), c.Told);
    EXPECT_EQ(CanInput(), !c.Told) << "the notice holds the table";
}

// The first two tables are dead ends. Each of the other five opens a single way out: a 6 in the
// hand for the open 6, an empty slot, a closed deck card, a discard or a wild card. The deck case
// needs DeckSize 2, because one deck card is laid open and only the other stays closed.
INSTANTIATE_TEST_SUITE_P(
    Tables, DeadEndNoticeTest,
    ::testing::Values(NoticeCase{.Name = "a full hand of four values and nothing else", .At = {}, .Told = true},
                      NoticeCase{.Name = "the only empty slot is locked", .At = {.Hand = {1, 2, 3, 0}, .LockedSlot = 3}, .Told = true},
                      NoticeCase{.Name = "the open card merges", .At = {.Hand = {1, 2, 6, 4}}, .Told = false},
                      NoticeCase{.Name = "an empty slot", .At = {.Hand = {1, 2, 3, 0}}, .Told = false},
                      NoticeCase{.Name = "a closed deck card", .At = {.DeckSize = 2}, .Told = false},
                      NoticeCase{.Name = "a discard in stock", .At = {.Player = {.Discards = 1}}, .Told = false},
                      NoticeCase{.Name = "a wild card", .At = {.Player = {.WildCards = 1, .Discards = 0}}, .Told = false}),
    ByCaseName());

struct OfferCase {
    const char* Name;
    bool Advertisement;
    int LevelsPlayed;
    bool MoreCards;
    bool Discard;
};

class DeadEndOffersTest : public DeadEndPanelTest, public ::testing::WithParamInterface<OfferCase> {};

// Only what the deck and the discard slot would give themselves, side by side when both are open.
TEST_P(DeadEndOffersTest, OffersWhatTheDeckAndTheDiscardSlotWouldGive) {
    const OfferCase& c = GetParam();
    // Set before the deal, so it already holds when the panel works out its offers.
    services->SetRewardedAdAvailable(c.Advertisement);
    Lay({.Player = {.Discards = 0, .TotalLevelsPlayed = c.LevelsPlayed}});
    Run(WithinASecond);
    ASSERT_TRUE(Notice().IsShown());
    EXPECT_EQ(Offered("DeadEndMoreCardsBut"), c.MoreCards);
    EXPECT_EQ(Offered("DeadEndDiscardBut"), c.Discard);
    // The caption goes with the offers: it shows when at least one of them does, while the restart
    // button shows in every case.
    EXPECT_EQ(Offered("OfferText"), c.MoreCards || c.Discard);
    EXPECT_TRUE(Offered("NoMovesRestartBtn"));
}

// With an advertisement at hand, the levels played decide: 20 opens both offers, 7 only the extra
// cards and 4 neither.
INSTANTIATE_TEST_SUITE_P(
    Offers, DeadEndOffersTest,
    ::testing::Values(OfferCase{.Name = "both with an advertisement", .Advertisement = true, .LevelsPlayed = 20, .MoreCards = true, .Discard = true},
                      OfferCase{.Name = "none without one", .Advertisement = false, .LevelsPlayed = 20, .MoreCards = false, .Discard = false},
                      OfferCase{.Name = "no discard before the slot is in play", .Advertisement = true, .LevelsPlayed = 7, .MoreCards = true,
                                .Discard = false},
                      OfferCase{.Name = "nothing before the deck is in play", .Advertisement = true, .LevelsPlayed = 4, .MoreCards = false,
                                .Discard = false}),
    ByCaseName());

TEST_F(DeadEndPanelTest, TwoOffersStandSideBySideAndOneAloneInTheMiddle) {
    Lay({});
    Run(WithinASecond);
    ASSERT_TRUE(Notice().IsShown());
    // The two offers stand one OfferSpacing apart, half of it to either side of the middle.
    EXPECT_FLOAT_EQ(Notice().MoreCardsOffer->AnchoredPosition().x, -DeadEndPanel::OfferSpacing / 2);
    EXPECT_FLOAT_EQ(Notice().DiscardOffer->AnchoredPosition().x, DeadEndPanel::OfferSpacing / 2);

}

TEST_F(DeadEndPanelTest, OneOfferStandsAloneInTheMiddle) {
    Lay({.Player = {.Discards = 0, .TotalLevelsPlayed = 7}});  // no discard slot yet
    Run(WithinASecond);
    ASSERT_TRUE(Notice().IsShown());
    // Without a neighbour the offer moves from -OfferSpacing / 2 to 0.
    EXPECT_FLOAT_EQ(Notice().MoreCardsOffer->AnchoredPosition().x, 0.0f);
}

TEST_F(DeadEndPanelTest, FiveMoreCardsWatchedToTheEndLeaveTheTableOpenWithThemInTheDeck) {
    Lay({});
    Run(WithinASecond);
    Click("DeadEndMoreCardsBut");
    EXPECT_FALSE(Notice().IsShown());
    EXPECT_EQ(services->AdRequests, std::vector<std::string>{"+5DeckCard"});
    EXPECT_FALSE(CanInput()) << "the advertisement holds the table";
    ASSERT_TRUE(services->AnswerNextAd(true));
    // Long enough for the cards to arrive, and for the notice to return if the table still counted
    // as a dead end.
    Run(3.0f);
    // The deck started with 0 cards, so all five come from the reward.
    EXPECT_EQ(Deck().GetCardsInDeck().size(), 5u);
    EXPECT_FALSE(Notice().IsShown());
    EXPECT_TRUE(CanInput());
}

TEST_F(DeadEndPanelTest, AnAdvertisementClosedEarlyBringsTheNoticeBack) {
    Lay({});
    Run(WithinASecond);
    Click("DeadEndDiscardBut");
    EXPECT_EQ(services->AdRequests, std::vector<std::string>{"AddDiscard"});
    // False stands for an advertisement closed early: no discard is given, the table is still a
    // dead end, and so the notice must return.
    ASSERT_TRUE(services->AnswerNextAd(false));
    EXPECT_EQ(PlayerManager().GetDiscards(), 0);
    Run(WithinASecond);
    EXPECT_TRUE(Notice().IsShown());
}

TEST_F(DeadEndPanelTest, OneMoreDiscardWatchedToTheEndCanBeSpentOnTheTable) {
    Lay({});
    Run(WithinASecond);
    Click("DeadEndDiscardBut");
    ASSERT_TRUE(services->AnswerNextAd(true));
    Run(3.0f);
    EXPECT_EQ(PlayerManager().GetDiscards(), 1);
    EXPECT_FALSE(Notice().IsShown());
    // Takes the uncovered card at y = 6.5. Dropping it on the discard slot must use up the one
    // discard just earned and raise a single notice.
    Drag(TableCardAt({0.0f, 6.5f}), Discard().GetTransform().Position());
    Run(0.5f);
    EXPECT_EQ(PlayerManager().GetDiscards(), 0);
    EXPECT_EQ(notices.Count("Discarded"), 1u);
}

TEST_F(DeadEndPanelTest, ItsRestartLosesTheLevelWithNoMovesLeft) {
    Lay({});
    Run(WithinASecond);
    notices.Clear();
    Click("NoMovesRestartBtn");
    EXPECT_EQ(notices.Count("LevelFail"), 1u);
    EXPECT_FALSE(Notice().IsShown());
    EXPECT_TRUE(Shown("FailScreen"));
    EXPECT_EQ(FailReasonShown(), "No moves left");
    // Stops the test on an empty list, since calling back() on one is undefined.
    ASSERT_FALSE(services->Reports.empty());
    EXPECT_EQ(services->Reports.back().Kind, Services::ScriptedServices::ReportKind::LevelFailed);
    // The level is over: the notice never comes again.
    Run(3.0f);
    EXPECT_FALSE(Notice().IsShown());
}

// A table that another ending takes away (here a confirmed restart) is no dead end to tell of.
TEST_F(DeadEndPanelTest, NeverComesOnceTheLevelHasEnded) {
    Lay({});
    // Lay has just completed the dead end, so the level fails before the second in which the
    // notice would be due has passed.
    Core::Events::CoreEvents::OnLevelFail.Invoke();
    Run(3.0f);
    EXPECT_FALSE(Notice().IsShown());
}

}  // namespace
}  // namespace game_test
