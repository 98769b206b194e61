/*
 * Checks the deal from the dealing point to the moment input opens: the order in which cards
 * leave, how long it takes, what a press does meanwhile, and which cards end up open. The tests
 * step the world frame by frame and watch card positions and the recorded notices. Start only sets
 * the level up, while StartAndDeal is used where the deal itself is not the subject.
 */
#include <algorithm>

#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Six cards: two layers, a tie in y on the lower one, listed out of order.
const std::vector<TableCard> Spread = {
    {3, {4.0f, 8.0f}, 1},  {1, {-4.0f, 2.0f}, 0}, {2, {4.0f, 2.0f}, 0},
    {4, {0.0f, -1.0f}, 0}, {5, {-4.0f, 12.0f}, 1}, {6, {0.0f, 13.0f}, 0},
};

class DealTest : public GameFixture {
protected:
    glm::vec3 StartPoint() { return Object("CardsStartPoint").GetTransform().Position(); }
};

TEST_F(DealTest, CardsLeaveTheDealingPointLowestLayerFirstThenBottomUpThenLeftToRight) {
    Start(0, Spread);
    Frame();
    // Every card waits at the dealing point, on its edge, for one frame.
    for (Card* card : TableCards()) ExpectNear(card->MyTransform->Position(), StartPoint());

    std::vector<glm::vec2> departures;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (Card* card : TableCards()) {
                const glm::vec2 rest(card->InitPos);
                const bool moved = glm::distance(card->MyTransform->Position(), StartPoint()) > 1e-3f;
                // Cards are known by their resting place. One is noted the first time it is seen
                // away from the start, and the search keeps it from being added again on later
                // frames.
                if (moved && std::find(departures.begin(), departures.end(), rest) == departures.end()) departures.push_back(rest);
            }
            return departures.size() == Spread.size();
        },
        2.0f));
    // Layer 0 goes first, by rising y: -1, 2, 2, 13, with the tie at 2 settled by x, -4 before 4.
    // Layer 1 follows with 8 and 12, although both lie below the 13 already dealt.
    const std::vector<glm::vec2> expected = {{0.0f, -1.0f}, {-4.0f, 2.0f}, {4.0f, 2.0f}, {0.0f, 13.0f}, {4.0f, 8.0f}, {-4.0f, 12.0f}};
    EXPECT_EQ(departures, expected);
}

TEST_F(DealTest, TheDealEndsOneFrameAndAFifthOfASecondPerFourCardsAndTwoSecondsAfterItStarts) {
    Start(0, Spread);
    Frame();
    const float started = world.Time();
    // When the end is announced, the last card's 1.5 s turn is over: every card rests at its
    // place, still face down as it was dealt.
    int settled = 0;
    OnEach(Cards::Events::CardManagerEvents::OnCardDeliveringFinished, [&] {
        for (Card* card : TableCards()) {
            ExpectNear(card->MyTransform->Position(), card->InitPos);
            EXPECT_NEAR(card->MyTransform->EulerAngles().y, 180.0f, 0.01f);
            ++settled;
        }
    });
    ASSERT_TRUE(RunUntil([&] { return notices.Count("DealFinished") > 0; }, 10.0f));
    // One frame, one wait for each of the six cards, then 2 s. The tolerance of one and a half
    // frames is there because the end is noticed only between frames.
    const float expected = Dt + Spread.size() * Cards::CardManager::WaitBetweenDeliveringPerCard + 2.0f;
    EXPECT_NEAR(world.Time() - started, expected, 1.5f * Dt);
    // Without this count the checks in the handler would pass unseen if it never ran. It also
    // fails if the end is announced twice.
    EXPECT_EQ(settled, static_cast<int>(Spread.size()));
}

TEST_F(DealTest, TheGateStaysShutDuringTheDealAndAPressDoesNothing) {
    Start(0, {{2, {0.0f, 6.0f}}});
    Frame();
    Run(1.0f);
    ASSERT_FALSE(Gate().CanInput());
    Card& card = CardAt({0.0f, 6.0f});
    Press(card.InitPos);
    Run(0.2f);
    Release(card.InitPos);
    // The press during the deal must be dropped, not kept for later: the card gives no notice and
    // stays where it is.
    EXPECT_EQ(notices.Count("MouseDown " + Id(card)), 0u);
    ExpectNear(card.MyTransform->Position(), card.InitPos);

    ASSERT_TRUE(RunUntil([&] { return notices.Count("DealFinished") > 0; }, 5.0f));
    EXPECT_TRUE(Gate().CanInput());
    Run(0.5f);
    Press(card.InitPos);
    EXPECT_EQ(notices.Count("MouseDown " + Id(card)), 1u);
    EXPECT_FLOAT_EQ(card.MyTransform->Position().z, Card::PickedZ);
}

TEST_F(DealTest, AnEmptyLevelStillFinishesItsDeal) {
    Start(0, {});
    Frame();
    EXPECT_TRUE(RunUntil([&] { return notices.Count("DealFinished") > 0; }, 3.0f));
    EXPECT_EQ(Cards::CardManager::Instance->GetRemainingCardsInTableCount(), 0);
    // The table is empty from the start, but no card has left it, so the notice for the last card
    // gone must not come.
    EXPECT_EQ(notices.Count("NoCardLeft"), 0u);
}

// A card leaves closed while anything covers it and opens when its last cover has gone, in
// either order of the covers.
class DealCoverOrder : public DealTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DealCoverOrder, ACardOpensWhenItsLastCoverLeaves) {
    const bool leftFirst = GetParam();
    // The two covers lie in layer 1, 1.6 to either side of the first card, and overlap it. The
    // card at x = 7 is out of their reach.
    StartAndDeal(0, {{3, {0.0f, 6.0f}}, {1, {-1.6f, 8.0f}, 1}, {2, {1.6f, 8.0f}, 1}, {4, {7.0f, 6.0f}}});
    Card& covered = CardAt({0.0f, 6.0f});
    Card& left = CardAt({-1.6f, 8.0f});
    Card& right = CardAt({1.6f, 8.0f});
    EXPECT_TRUE(covered.IsClosed);
    EXPECT_FALSE(left.IsClosed);
    EXPECT_FALSE(right.IsClosed);
    EXPECT_FALSE(CardAt({7.0f, 6.0f}).IsClosed) << "an uncovered card of the lowest layer is open";

    Drag(leftFirst ? left : right, Slot(0));
    EXPECT_TRUE(covered.IsClosed);
    // The covers are a 1 and a 2 and go to different slots, so no merge takes part in the result.
    Drag(leftFirst ? right : left, Slot(1));
    EXPECT_FALSE(covered.IsClosed);
    // The notice must come once, with the last cover, and not once for each cover that leaves.
    EXPECT_EQ(notices.Count("Opened " + Id(covered)), 1u);
}

INSTANTIATE_TEST_SUITE_P(Covers, DealCoverOrder, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "LeftCoverFirst" : "RightCoverFirst"; });

}  // namespace
}  // namespace game_test
