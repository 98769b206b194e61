/*
 * Drags cards onto the discard place in a small dealt level and checks what is spent, which card
 * goes away and when a rewarded advertisement is offered instead. The tests deal first, with a
 * chosen number of discards, then act through the pointer and read the player's count, the
 * recorded notices and the input gate. The advertisement service records requests and answers only
 * when a test tells it to, so the state between the press and the answer can be checked too.
 */
#include "game/cards/DeckManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// The two places are only 1.6 apart, so the cards overlap and the upper one keeps the lower one
// closed.
constexpr glm::vec2 TopCard{0.0f, 8.0f};
constexpr glm::vec2 LastCard{0.0f, 6.4f};

// A 4 covering a 2, and a deck of two cards.
const std::vector<TableCard> Pile = {{1, LastCard}, {2, TopCard, 1}};

class DiscardTest : public GameFixture {
protected:
    // Availability is set before the deal, so the offer is already right when a test first looks
    // at it.
    void Deal(int discards, bool adsAvailable = true) {
        services->SetRewardedAdAvailable(adsAvailable);
        StartAndDeal(2, Pile, PlayerStart{.Discards = discards});
    }
    glm::vec3 DiscardPlace() { return Discard().MyTransform->Position(); }
};

TEST_F(DiscardTest, ATableCardIsThrownAwayForOneDiscard) {
    Deal(2);
    Card& top = CardAt(TopCard);
    // The id is copied before the drag, because the card is destroyed by it and cannot be asked
    // afterwards.
    const std::string topId = Id(top);
    notices.Clear();
    Drag(top, DiscardPlace());

    EXPECT_EQ(PlayerManager().GetDiscards(), 1);
    // The order counts as well as the content: the discard is reported first, then the card leaves
    // the table, then it is destroyed.
    EXPECT_EQ(notices.Only({"Discarded", "UsedFromTable", "Destroyed"}),
              (std::vector<std::string>{"Discarded 1", "UsedFromTable " + topId, "Destroyed " + topId}));
    EXPECT_EQ(Cards::CardManager::Instance->TotalDiscardUsed, 1);
    // The card below is free now.
    EXPECT_FALSE(CardAt(LastCard).IsClosed);
}

TEST_F(DiscardTest, AHandCardIsThrownAwayAndItsSlotEmpties) {
    Deal(1);
    Card& top = CardAt(TopCard);
    // Going through the hand first makes slot 0 the place the card is thrown away from, so the
    // slot has something to empty.
    Drag(top, Slot(0));
    Drag(top, DiscardPlace());
    EXPECT_FALSE(Slot(0).GetIsFull());
    EXPECT_EQ(PlayerManager().GetDiscards(), 0);
}

TEST_F(DiscardTest, DiscardingTheLastTableCardEndsTheLevel) {
    Deal(2);
    Drag(CardAt(TopCard), DiscardPlace());
    Run(0.3f);  // the card below turns over
    Drag(CardAt(LastCard), DiscardPlace());
    // The deck was dealt two cards and none of them was played, so an empty table alone is enough
    // to end the level.
    EXPECT_EQ(notices.Count("NoCardLeft"), 1u);
}

TEST_F(DiscardTest, WithoutDiscardsTheCardGoesBack) {
    Deal(0);
    Card& top = CardAt(TopCard);
    Drag(top, DiscardPlace());
    EXPECT_EQ(top.ThisCardPlace, CardPlace::InTable);
    ExpectNear(top.MyTransform->Position(), top.InitPos);
    EXPECT_TRUE(notices.Only({"Discarded"}).empty());
}

TEST_F(DiscardTest, TheDecksOpenCardGoesBackAndKeepsTheStock) {
    Deal(3);
    Cards::DeckManager* deck = world.FindObjectOfType<Cards::DeckManager>();
    ASSERT_NE(deck, nullptr);
    ASSERT_TRUE(RunUntil([&] { return deck->GetCurrentOpenCard() != nullptr; }, 3.0f));
    // The deck opens its card some time after the deal; the extra half second lets it come to rest
    // before its position is taken as the one to return to.
    Run(0.5f);
    Card& open = *deck->GetCurrentOpenCard();
    ASSERT_EQ(open.ThisCardPlace, CardPlace::InDeck);
    const glm::vec3 rest = open.MyTransform->Position();
    Drag(open, DiscardPlace());
    EXPECT_EQ(open.ThisCardPlace, CardPlace::InDeck);
    ExpectNear(open.MyTransform->Position(), rest);
    // The refusal comes from the card's place, not from a lack of discards: all three are still
    // there.
    EXPECT_EQ(PlayerManager().GetDiscards(), 3);
}

TEST_F(DiscardTest, SpendingTheLastDiscardTurnsTheOfferOnAndAPressWatchesForOneMore) {
    Deal(1);
    // An advertisement is available here, yet the offer stays off while a discard is left.
    EXPECT_FALSE(Discard().IsRewardedClickEnabled());
    Drag(CardAt(TopCard), DiscardPlace());
    ASSERT_EQ(PlayerManager().GetDiscards(), 0);
    EXPECT_TRUE(Discard().IsRewardedClickEnabled());

    notices.Clear();
    Press(DiscardPlace());
    Release(DiscardPlace());
    EXPECT_EQ(services->AdRequests, (std::vector<std::string>{"AddDiscard"}));
    EXPECT_EQ(notices.Only({"AdStarted"}).size(), 1u);
    EXPECT_FALSE(Gate().CanInput());
    // The table stays shut while it runs: a second press asks for nothing more.
    Press(DiscardPlace());
    Release(DiscardPlace());
    EXPECT_EQ(services->AdRequests.size(), 1u);

    ASSERT_TRUE(services->AnswerNextAd(true));
    // The reward adds one to an empty count, 0 + 1 = 1, and having a discard again is what turns
    // the offer off.
    EXPECT_EQ(PlayerManager().GetDiscards(), 1);
    EXPECT_FALSE(Discard().IsRewardedClickEnabled());
    EXPECT_TRUE(Gate().CanInput());
    EXPECT_EQ(notices.Only({"AdFinished"}).size(), 1u);
}

TEST_F(DiscardTest, AnAdvertisementClosedEarlyOnlyOpensTheTableAgain) {
    Deal(0);
    ASSERT_TRUE(Discard().IsRewardedClickEnabled());
    Press(DiscardPlace());
    Release(DiscardPlace());
    // Answering false means the advertisement gave no reward: the count stays at 0, so the offer
    // remains for another try, but the gate must open again or the table would stay shut.
    ASSERT_TRUE(services->AnswerNextAd(false));
    EXPECT_EQ(PlayerManager().GetDiscards(), 0);
    EXPECT_TRUE(Discard().IsRewardedClickEnabled());
    EXPECT_TRUE(Gate().CanInput());
}

TEST_F(DiscardTest, TheOfferComesWithTheFirstAvailableAdvertisement) {
    Deal(0, false);
    // No discards are left, but the offer also needs an advertisement to show, so a press asks for
    // nothing.
    EXPECT_FALSE(Discard().IsRewardedClickEnabled());
    Press(DiscardPlace());
    Release(DiscardPlace());
    EXPECT_TRUE(services->AdRequests.empty());
    services->SetRewardedAdAvailable(true);
    // The offer follows the change of availability at once, with no new deal and no frame in
    // between.
    EXPECT_TRUE(Discard().IsRewardedClickEnabled());
}

TEST_F(DiscardTest, APressWhileDiscardsRemainDoesNothing) {
    Deal(2);
    Press(DiscardPlace());
    Release(DiscardPlace());
    EXPECT_TRUE(services->AdRequests.empty());
    EXPECT_TRUE(Gate().CanInput());
}

TEST_F(DiscardTest, TheRewardIsKeptWhenTheAnswerComesAfterTheLevelHasGone) {
    Deal(0);
    Press(DiscardPlace());
    Release(DiscardPlace());
    // The level is replaced while the request is still open, so the reward has to reach the
    // player's count without help from the scene that asked for it.
    world.LoadSceneNow("MainMenu");
    ASSERT_TRUE(services->AnswerNextAd(true));
    Frame();
    EXPECT_EQ(PlayerManager().GetDiscards(), 1);
}

}  // namespace
}  // namespace game_test
