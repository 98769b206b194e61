#include "game/cards/components/CardOpenClose.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

constexpr glm::vec2 Under{0.0f, 6.0f};
constexpr glm::vec2 Over{0.0f, 6.6f};
constexpr glm::vec2 Far{-7.0f, 12.0f};

// A card taken up while it still moves by itself is the finger's at once: it lands in the slot
// it is dropped on, lying straight.
class PickUpTest : public GameFixture {
protected:
    void ExpectRestingIn(Card& card, int slot) {
        EXPECT_EQ(card.ThisCardPlace, CardPlace::InHand);
        EXPECT_EQ(card.MyHandSlot.Get(), &Slot(slot));
        Run(0.5f);
        const glm::vec3 at = card.MyTransform->Position();
        EXPECT_NEAR(at.x, SlotAt(slot).x, 1e-3f);
        EXPECT_NEAR(at.y, SlotAt(slot).y, 1e-3f);
        EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), glm::quat(1, 0, 0, 0))) << "it lies straight";
        ExpectNear(card.MyTransform->LocalScale(), glm::vec3(1.0f));  // a deck card taken up small grows at once
    }
};

TEST_F(PickUpTest, ACardTurningOverAsItsCoverLeavesIsDroppedIntoASlot) {
    StartAndDeal(0, {{2, Under, 0, false, 0, 12.0f}, {1, Over, 1}, {5, Far}});
    Drag(TableCardAt(Over), Slot(0));
    Card& turning = TableCardAt(Under);
    ASSERT_FALSE(turning.IsClosed);
    Drag(turning, Slot(1));
    ExpectRestingIn(turning, 1);
}

TEST_F(PickUpTest, ADeckCardFlyingOntoItsSpotIsDroppedIntoASlot) {
    StartAndDeal(3, {{5, Far}});
    const size_t opened = notices.Count("DeckOpened");
    TapDeck();
    ASSERT_EQ(notices.Count("DeckOpened"), opened + 1);
    Card& flying = *Deck().GetCurrentOpenCard();
    // Halfway, where the flight passes nearest the viewer, clear of the deck.
    Run(Cards::CardComponents::CardOpenClose::OpenDeckCardAnimDuration / 2 - 2 * Dt);
    Drag(flying, Slot(2));
    ExpectRestingIn(flying, 2);
    EXPECT_TRUE(RunUntil([&] { return CanInput(); }, 1.0f));
    // The deck takes taps again: its card's opening has ended.
    TapDeck();
    EXPECT_EQ(notices.Count("DeckOpened"), opened + 2);
}

}  // namespace
}  // namespace game_test
