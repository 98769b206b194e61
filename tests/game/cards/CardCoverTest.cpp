/*
 * Lays cards by hand with no scene loaded and checks which ones cover which, and when a covered
 * card turns open. OpenCardAt places the cards, EndDeal raises the notice on which they fill their
 * CardsAbove lists, and TakeFromTable moves one to a hand slot, which strikes it from the lists of
 * the cards below. Covers are worked out at the end of the deal, so the cards have to lie in place
 * before EndDeal is called.
 */
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/core/events/CardManagerEvents.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Cards laid on the table, then the end of the deal that makes each work out its covers.
class CardCoverTest : public NoSceneFixture {
protected:
    // Goes through the game's own static channel, so the cards react as they do after a real deal,
    // within this call and without a frame run.
    static void EndDeal() { Cards::Events::CardManagerEvents::OnCardDeliveringFinished.Invoke(); }
    // The card leaves the table for a hand slot, as a drop does.
    static void TakeFromTable(Card& card) { card.ChangeCardPlaceTo(CardPlace::InHand); }
    static bool Covers(const Card& lower, const Card& upper) {
        for (const auto& above : lower.CardsAbove)
            if (above == &upper) return true;
        return false;
    }
};

TEST_F(CardCoverTest, EqualLayersNeverCoverEachOther) {
    Card& a = OpenCardAt(2, {0, 0}, 1);
    Card& b = OpenCardAt(3, {0, 0}, 1);
    EndDeal();
    EXPECT_TRUE(a.CardsAbove.empty());
    EXPECT_TRUE(b.CardsAbove.empty());
    EXPECT_FALSE(a.IsClosed);
    EXPECT_FALSE(b.IsClosed);
    EXPECT_TRUE(a.IsCardReadyAndSet);
}

TEST_F(CardCoverTest, AHigherOverlappingCardCoversALowerOneOnly) {
    Card& lower = OpenCardAt(2, {0, 0}, 1);
    Card& upper = OpenCardAt(3, {1.0f, 1.5f}, 2);
    EndDeal();
    EXPECT_TRUE(Covers(lower, upper));
    EXPECT_EQ(lower.CardsAbove.size(), 1u);
    EXPECT_TRUE(lower.IsClosed);
    EXPECT_TRUE(upper.CardsAbove.empty());
    EXPECT_FALSE(upper.IsClosed);
}

TEST_F(CardCoverTest, AHigherCardBesideItDoesNotCover) {
    Card& lower = OpenCardAt(2, {0, 0}, 1);
    // A higher layer alone is not enough, the faces must overlap too. An offset of 4.4 along y
    // misses the lower card, while the 4.0 used in TwoCoversMustBothLeaveInEitherOrder still
    // counts as a cover.
    OpenCardAt(3, {3.2f, 0.0f}, 2);
    OpenCardAt(3, {0.0f, -4.4f}, 3);
    EndDeal();
    EXPECT_TRUE(lower.CardsAbove.empty());
    EXPECT_FALSE(lower.IsClosed);
}

TEST_F(CardCoverTest, OnlyCardsCountAsCovers) {
    Card& card = OpenCardAt(2, {0, 0}, 1);
    auto& slot = world.CreateObject("HandSlot");
    slot.GetTransform().SetPosition({0.0f, 0.0f, -5.0f});
    // Wide enough to overlap the card, but the object carries no Card component, so it must not
    // enter CardsAbove.
    slot.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(4.0f, 5.0f, 0.1f));
    EndDeal();
    EXPECT_TRUE(card.CardsAbove.empty());
    EXPECT_FALSE(card.IsClosed);
}

class CardCoverOrder : public CardCoverTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CardCoverOrder, TwoCoversMustBothLeaveInEitherOrder) {
    Card& lower = OpenCardAt(2, {0, 0}, 1);
    // Above and below it, each over an edge, the two apart.
    Card& left = OpenCardAt(3, {0.0f, 4.0f}, 2);
    // The two covers lie 8 units apart, so this one on layer 3 does not overlap the one on layer
    // 2.
    Card& right = OpenCardAt(4, {0.0f, -4.0f}, 3);
    EndDeal();
    ASSERT_EQ(lower.CardsAbove.size(), 2u);
    ASSERT_TRUE(lower.IsClosed);
    Card& first = GetParam() ? left : right;
    Card& second = GetParam() ? right : left;
    TakeFromTable(first);
    EXPECT_TRUE(lower.IsClosed);
    // Drops what the deal and the first cover raised, so the list below holds the second departure
    // alone.
    notices.Clear();
    TakeFromTable(second);
    EXPECT_FALSE(lower.IsClosed);
    EXPECT_TRUE(lower.CardsAbove.empty());
    // The covered card opens before the taken card is announced in its hand slot.
    EXPECT_EQ(notices.Lines(),
              (std::vector<std::string>{"UsedFromTable " + std::to_string(second.InstanceID),
                                        "Opened " + std::to_string(lower.InstanceID),
                                        "PutInHandSlot " + std::to_string(second.InstanceID)}));
    Run(0.2f);
    EXPECT_TRUE(SameRotation(lower.MyTransform->Rotation(), engine::QuatFromEuler(lower.InitRot)));
}

INSTANTIATE_TEST_SUITE_P(Orders, CardCoverOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "FirstCoverFirst" : "SecondCoverFirst"; });

TEST_F(CardCoverTest, ACoverDestroyedMeanwhileNoLongerCounts) {
    Card& lower = OpenCardAt(2, {0, 0}, 1);
    Card& gone = OpenCardAt(3, {0, 0.5f}, 2);
    Card& leaving = OpenCardAt(4, {0, -0.5f}, 3);
    EndDeal();
    ASSERT_EQ(lower.CardsAbove.size(), 2u);
    world.Destroy(gone.GetObject());
    // No frame runs after the Destroy, so the check for remaining covers must already pass over
    // the destroyed card.
    TakeFromTable(leaving);
    EXPECT_FALSE(lower.IsClosed);
}

TEST_F(CardCoverTest, ACoveredDeckCardIsNeverOpenedByTheTable) {
    Card& deckCard = MakeCard();
    deckCard.CreateSpecificCard(5, CardPlace::InDeck, true, 1);
    Card& cover = OpenCardAt(3, {0, 0}, 2);
    EndDeal();
    EXPECT_TRUE(deckCard.CardsAbove.empty());  // the deck keeps its own cards
    EXPECT_TRUE(deckCard.IsClosed);
    EXPECT_TRUE(deckCard.IsCardReadyAndSet);

    // Puts the cover in by hand, since the deal gives a deck card none. Taking it away must empty
    // the list and still leave the card closed.
    deckCard.CardsAbove.emplace_back(&cover);
    TakeFromTable(cover);
    EXPECT_TRUE(deckCard.CardsAbove.empty());
    EXPECT_TRUE(deckCard.IsClosed);
}

TEST_F(CardCoverTest, AnUncoveredFrozenCardOpensButCallsNoHammerDuringTheDeal) {
    Card& lower = OpenCardAt(2, {0, 0}, 1);
    lower.SetFrozenCount(1);
    lower.CloseCardNoRotation();
    // Closed without a cover, so that the end of the deal is what opens it.
    EndDeal();
    EXPECT_FALSE(lower.IsClosed);
    EXPECT_EQ(notices.Count("FrozenOpened"), 0u);
}

}  // namespace
}  // namespace game_test
