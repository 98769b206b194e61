/*
 * Sends the game's notices straight to their channels and checks whether the input gate opens or
 * shuts and what becomes of a held card. The parameterised test runs every listed notice against
 * both an open and a shut gate. The others pick up cards in a dealt level of two and follow the
 * gate's held card while the gate shuts, while a second card is pressed, and after the card is
 * destroyed.
 */
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Core::Events::CoreEvents;

constexpr glm::vec2 Left{-4.0f, 8.0f};
constexpr glm::vec2 Right{4.0f, 8.0f};

class InputGateTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartAndDeal(0, {{1, Left}, {2, Right}});
    }
};

struct GateCase {
    const char* Name;
    // The channels are static, so the table of cases can point to them before any test has set up
    // its level.
    engine::Channel<>* Notice;
    bool Opens;
};

class InputGateNoticeTest : public InputGateTest, public ::testing::WithParamInterface<GateCase> {};

// One flag, last notice wins: each notice sets the gate whatever it was before.
TEST_P(InputGateNoticeTest, EachNoticeSetsTheGateWhateverItWas) {
    const GateCase& c = GetParam();
    // The advertisement notices put the gate in a known state first: started shuts it, finished
    // opens it. A notice that did nothing would fail one half. LevelSuccess, for example, expects
    // a shut gate, and after the finished notice only it can have shut it.
    CoreEvents::OnInGameRewardedADStarted.Invoke();
    c.Notice->Invoke();
    EXPECT_EQ(Gate().CanInput(), c.Opens);
    CoreEvents::OnInGameRewardedADFinished.Invoke();
    c.Notice->Invoke();
    EXPECT_EQ(Gate().CanInput(), c.Opens);
}

INSTANTIATE_TEST_SUITE_P(
    Notices, InputGateNoticeTest,
    ::testing::Values(GateCase{"LevelStarted", &CoreEvents::OnLevelStarted, false},
                      GateCase{"DeliveringFinished", &Cards::Events::CardManagerEvents::OnCardDeliveringFinished, true},
                      GateCase{"SuccessAnims", &CoreEvents::StartLevelSuccessAnims, false},
                      GateCase{"LevelSuccess", &CoreEvents::OnLevelSuccess, false},
                      GateCase{"LevelFail", &CoreEvents::OnLevelFail, false},
                      GateCase{"TutorialStarted", &CoreEvents::OnTutorialStarted, true},
                      GateCase{"TransitionStarted", &CoreEvents::OnTutorialTransitionStarted, false},
                      GateCase{"TransitionFinished", &CoreEvents::OnTutorialTransitionFinished, true},
                      GateCase{"AdStarted", &CoreEvents::OnInGameRewardedADStarted, false},
                      GateCase{"AdFinished", &CoreEvents::OnInGameRewardedADFinished, true},
                      GateCase{"IceStarted", &Cards::Events::CardEvents::OnBreakFrozenAnimStarted, false},
                      GateCase{"IceFinished", &Cards::Events::CardEvents::OnBreakFrozenAnimFinished, true}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return info.param.Name; });

TEST_F(InputGateTest, ClosingTheGateLeavesAHeldCardWhereItWasAndOpeningItDoesNotMoveItAgain) {
    Card& card = CardAt(Left);
    Press(card.InitPos);
    MoveTo({0.0f, 0.0f, 0.0f});
    CoreEvents::OnInGameRewardedADStarted.Invoke();
    MoveTo({5.0f, -3.0f, 0.0f});
    // The card stays at the last point it reached while the gate was open and ignores the later
    // move to (5, -3).
    ExpectNear(card.MyTransform->Position(), {0.0f, 0.0f, Card::PickedZ}, 0.01f);
    // The release is not taken while the gate is shut: no drop, the card stays.
    Release({5.0f, -3.0f, 0.0f});
    ExpectNear(card.MyTransform->Position(), {0.0f, 0.0f, Card::PickedZ}, 0.01f);
    EXPECT_EQ(notices.Count("MouseUp " + Id(card)), 0u);

    CoreEvents::OnInGameRewardedADFinished.Invoke();
    // The pointer is moved with the gate open again and frames pass, so a card that was still held
    // would now follow it to (-5, -3).
    world.GetInput().MovePointer(engine::PointerAt({-5.0f, -3.0f, 0.0f}));
    Run(0.1f);
    ExpectNear(card.MyTransform->Position(), {0.0f, 0.0f, Card::PickedZ}, 0.01f);
    // Shutting the gate must end the hold, since the release that normally ends it was not taken.
    EXPECT_EQ(Gate().HeldCard(), nullptr);
}

TEST_F(InputGateTest, OnlyTheLastPressedCardFollowsThePointer) {
    Card& left = CardAt(Left);
    Card& right = CardAt(Right);
    // The notices are invoked directly because a single pointer cannot press two cards at once.
    CoreEvents::OnMouseDownOnCard.Invoke(&left);
    CoreEvents::OnMouseDownOnCard.Invoke(&right);
    EXPECT_EQ(Gate().HeldCard(), &right);
    // The place is read after both presses, as a press may itself move the card; only movement
    // from here on would be wrong.
    const glm::vec3 leftAfterPress = left.MyTransform->Position();
    MoveTo({0.0f, -2.0f, 0.0f});
    ExpectNear(right.MyTransform->Position(), {0.0f, -2.0f, Card::PickedZ}, 0.01f);
    ExpectNear(left.MyTransform->Position(), leftAfterPress);
}

TEST_F(InputGateTest, ACardDestroyedWhileHeldIsForgotten) {
    Card& card = CardAt(Left);
    Press(card.InitPos);
    card.DestroyThisCard();
    // The card reference is not used after the destruction. The move and the release must pass
    // without touching the card, leaving nothing held and the gate open.
    MoveTo({0.0f, 0.0f, 0.0f});
    Release({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(Gate().HeldCard(), nullptr);
    EXPECT_TRUE(Gate().CanInput());
}

}  // namespace
}  // namespace game_test
