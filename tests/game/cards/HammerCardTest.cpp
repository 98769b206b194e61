/*
 * Plays out how hammer cards free frozen ones. Removing a cover turns up the card beneath it: a
 * hammer then looks for a face-up frozen card, while a frozen card calls the hammers that are
 * waiting. A strike closes input, flies the model to its target, takes one layer of ice at the
 * impact and gives input back when the hammer leaves the table. The tests lay out the cards by
 * hand, remove a cover to set things going and run the clock through the stages, with a log
 * component noting when each strike starts and finishes.
 */
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/CardManager.h"
#include "game/cards/components/hammer/HammerCardOpenClose.h"
#include "game/cards/components/hammer/HammerModel.h"
#include "game/core/InputManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::CardComponents::HammerCards::HammerCardOpenClose;
using Cards::CardComponents::HammerCards::HammerModel;
using Cards::Events::CardEvents;

// Writes down the strike notices in the order they come, with the target's ice at each.
class StrikeLog : public engine::Component {
public:
    std::vector<std::string> Lines;
    // Left null where only the number of strikes matters. The lines then carry no ice count.
    const Card* Watched = nullptr;

protected:
    void OnActivate() override {
        CardEvents::OnBreakFrozenAnimStarted.AddListener(this, &StrikeLog::Started);
        CardEvents::OnBreakFrozenAnimFinished.AddListener(this, &StrikeLog::Finished);
    }
    void OnDeactivate() override {
        // The channels are static and outlive this component, so it has to take its listeners off
        // before it goes.
        CardEvents::OnBreakFrozenAnimStarted.RemoveOwner(this);
        CardEvents::OnBreakFrozenAnimFinished.RemoveOwner(this);
    }

private:
    // Read when the notice arrives, which lets a test tell whether the ice broke before or after
    // it.
    std::string Ice() const { return Watched ? " ice " + std::to_string(Watched->FrozenCount) : ""; }
    void Started() { Lines.push_back("Started" + Ice()); }
    void Finished() { Lines.push_back("Finished" + Ice()); }
};

// Cards laid out by hand on a table with a card manager and the input gate.
class HammerCardTest : public NoSceneFixture {
protected:
    // From the hammer turning face up: the flight, the swing up to its impact, and its end.
    static constexpr float ToImpact = HammerCardOpenClose::MoveDuration + HammerModel::ImpactTime;
    // The impact happens during the swing, so the whole HitLength is counted here and ImpactTime
    // is not added to it.
    static constexpr float ToEnd = HammerCardOpenClose::MoveDuration + HammerModel::HitLength + HammerCardOpenClose::DestroyWaitDuration;

    void SetUp() override {
        NoSceneFixture::SetUp();
        world.BeginBuild();
        manager = &world.CreateObject("CardManager").AddComponent<Cards::CardManager>();
        // A second gate is not made if one exists, because the tests and CanInput go through the
        // single Instance.
        if (!Core::InputManager::Instance) world.CreateObject("InputManager").AddComponent<Core::InputManager>();
        strikes = &world.CreateObject("StrikeLog").AddComponent<StrikeLog>();
        world.EndBuild();
        Frame();
    }

    // A face-up hammer that has been on the table since the deal.
    Card& Hammer(glm::vec2 position, int layerZ = 1) {
        Card& hammer = OpenCardAt(12, position, layerZ, content::CardTemplates::HammerCard);
        hammer.IsCardReadyAndSet = true;
        return hammer;
    }
    // A hammer under the cover card, turned face down as the end of the deal does.
    Card& CoveredHammer(glm::vec2 position, Card& cover) {
        Card& hammer = Hammer(position);
        hammer.CloseCard();
        // The cover is entered by hand. When it is destroyed, this card is free and turns face up.
        hammer.CardsAbove = {&cover};
        return hammer;
    }
    // A frozen card that the card manager counted at the level's start.
    Card& Frozen(int frozenCount, glm::vec2 position, Card* cover = nullptr) {
        Card& card = OpenCardAt(3, position, 1);
        // The ice is set on a card that is already open and not yet ready, so laying it out calls
        // no hammer.
        card.SetFrozenCount(frozenCount);
        if (cover) {
            card.CloseCard();
            card.CardsAbove = {cover};
        }
        card.IsCardReadyAndSet = true;
        // Hammers take the first suitable card in this list, so the order in which a test makes
        // its frozen cards decides which one is struck.
        manager->FrozenCardsInTable.emplace_back(&card);
        return card;
    }
    Card& Cover(glm::vec2 position) { return OpenCardAt(5, position, 3); }

    // Only for cards made from the hammer template, as the component is used without a check.
    static HammerCardOpenClose& OpenClose(Card& hammer) { return *hammer.GetComponent<HammerCardOpenClose>(); }
    static engine::SceneObject& Model(Card& hammer) { return *OpenClose(hammer).Hammer; }
    static bool CanInput() { return Core::InputManager::Instance->CanInput(); }
    static void ExpectIce(const Card& card, int count) {
        EXPECT_EQ(card.FrozenCount, count);
        // One layer shows the lower ice, a second adds the upper one, and any ice at all locks
        // input on the card.
        EXPECT_EQ(card.IceBelow->IsActiveSelf(), count >= 1);
        EXPECT_EQ(card.IceAbove->IsActiveSelf(), count >= 2);
        EXPECT_EQ(card.GetIsInputLocked(), count > 0);
    }

    Cards::CardManager* manager = nullptr;
    StrikeLog* strikes = nullptr;
};

TEST_F(HammerCardTest, AnUncoveredHammerFliesToTheFirstFaceUpFrozenCardAndLeavesTheTable) {
    Card& cover = Cover({-3.0f, 0.0f});
    Card& frozenCover = Cover({3.0f, 0.0f});
    // Made first and so first in the manager's list. It must be passed over because it lies face
    // down.
    Card& closedFrozen = Frozen(1, {3.0f, 0.0f}, &frozenCover);
    Card& target = Frozen(1, {4.0f, 2.0f});
    Card& later = Frozen(1, {-4.0f, 2.0f});
    Card& hammer = CoveredHammer({-3.0f, 0.0f}, cover);
    engine::Ref<Card> hammerRef(&hammer);
    // Kept apart because the hammer no longer exists when its notices are counted at the end.
    const int hammerId = hammer.InstanceID;
    strikes->Watched = &target;
    EXPECT_FALSE(Model(hammer).IsActiveSelf());
    Frame();
    EXPECT_TRUE(strikes->Lines.empty()) << "a covered hammer waits";

    // Everything up to the next Run happens inside this call: the hammer turns up, picks its
    // target, announces the strike and closes input.
    cover.DestroyThisCard();
    EXPECT_FALSE(hammer.IsClosed);
    EXPECT_EQ(OpenClose(hammer).TargetFrozenCard(), &target);
    EXPECT_EQ(strikes->Lines, (std::vector<std::string>{"Started ice 1"}));
    EXPECT_FALSE(CanInput());
    EXPECT_FALSE(hammer.MyMeshRenderer->IsEnabled()) << "the card's face hides";
    EXPECT_TRUE(Model(hammer).IsActiveSelf());
    ExpectNear(Model(hammer).GetTransform().LocalScale(), glm::vec3(0.0f));

    Run(HammerCardOpenClose::ScaleUpDuration);
    ExpectNear(Model(hammer).GetTransform().LocalScale(), glm::vec3(1.0f));
    // Growing is the first part of the flight, so only the rest of the flight is left to run.
    Run(HammerCardOpenClose::MoveDuration - HammerCardOpenClose::ScaleUpDuration);
    ExpectNear(Model(hammer).GetTransform().Position(), target.MyTransform->Position());
    // Arriving does not break the ice yet. That waits for the impact within the swing.
    ExpectIce(target, 1);
    Run(HammerModel::ImpactTime);
    ExpectIce(target, 0);
    ExpectIce(closedFrozen, 1);
    ExpectIce(later, 1);
    // Input stays closed after the ice is gone, since the hammer still has to finish its swing and
    // leave the table.
    EXPECT_FALSE(CanInput());
    ASSERT_TRUE(hammerRef);
    EXPECT_EQ(hammer.ThisCardPlace, CardPlace::InTable);

    // What remains of the swing after the impact, and then the wait before the hammer is removed.
    Run(HammerModel::HitLength - HammerModel::ImpactTime + HammerCardOpenClose::DestroyWaitDuration);
    EXPECT_EQ(strikes->Lines, (std::vector<std::string>{"Started ice 1", "Finished ice 0"}));
    EXPECT_TRUE(CanInput());
    EXPECT_FALSE(hammerRef);
    EXPECT_EQ(notices.Count("UsedFromTable " + std::to_string(hammerId)), 1u);
    EXPECT_EQ(notices.Count("Destroyed " + std::to_string(hammerId)), 1u);
    EXPECT_TRUE(closedFrozen.IsClosed);
}

// Hammers striking one card of the given ice together.
struct HitCase {
    int Ice;
    int Hammers;
    // Ice minus hammers, but never below 0: two layers and one hammer leave 1, while one layer and
    // two hammers leave 0.
    int IceLeft;
};

class HammerHits : public HammerCardTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HammerHits, EachHitTakesOneLayerAndAFreeCardStaysFree) {
    const HitCase c = GetParam();
    std::vector<engine::Ref<Card>> hammers;
    // Placed side by side at x = -4, -2 and 0, with no card above them, so they are open from the
    // start.
    for (int i = 0; i < c.Hammers; ++i) hammers.emplace_back(&Hammer({-4.0f + 2.0f * i, -3.0f}));
    Card& cover = Cover({2.0f, 2.0f});
    Card& frozen = Frozen(c.Ice, {2.0f, 2.0f}, &cover);
    ExpectIce(frozen, c.Ice);
    Run(1.0f);
    EXPECT_TRUE(strikes->Lines.empty()) << "waiting hammers do not search by themselves";

    cover.DestroyThisCard();
    EXPECT_EQ(notices.Count("FrozenOpened " + std::to_string(frozen.InstanceID)), 1u);
    // Checked before any frame runs. The hammers do not share out the ice, so even those that will
    // find none left start their strike.
    EXPECT_EQ(strikes->Lines.size(), static_cast<size_t>(c.Hammers)) << "every waiting hammer answers at once";
    Run(ToEnd);
    ExpectIce(frozen, c.IceLeft);
    for (const auto& hammer : hammers) EXPECT_FALSE(hammer) << "a hammer that struck has left the table";
    // One line for the start and one for the finish of each hammer.
    EXPECT_EQ(strikes->Lines.size(), 2u * c.Hammers);
    // Overlapping strikes each close input, and it must be open again once the last has ended.
    EXPECT_TRUE(CanInput());
}

INSTANTIATE_TEST_SUITE_P(HammerIce, HammerHits,
                         ::testing::Values(HitCase{1, 1, 0}, HitCase{2, 1, 1}, HitCase{2, 2, 0}, HitCase{1, 2, 0},
                                           HitCase{2, 3, 0}),
                         [](const auto& info) {
                             return std::to_string(info.param.Ice) + "Ice" + std::to_string(info.param.Hammers) + "Hammers";
                         });

TEST_F(HammerCardTest, AHammerWithNothingToStrikeWaitsFaceUpForTheNextFrozenCard) {
    Card& cover = Cover({3.0f, 0.0f});
    Card& hammerCover = Cover({-3.0f, 0.0f});
    // Face down beneath its cover, so the hammer finds no target when it is turned up.
    Card& frozen = Frozen(2, {3.0f, 0.0f}, &cover);
    Card& hammer = CoveredHammer({-3.0f, 0.0f}, hammerCover);
    engine::Ref<Card> hammerRef(&hammer);
    hammerCover.DestroyThisCard();
    EXPECT_FALSE(hammer.IsClosed);
    EXPECT_TRUE(strikes->Lines.empty());
    EXPECT_TRUE(hammer.MyMeshRenderer->IsEnabled());
    // Long enough for a complete strike, which shows that the hammer really waits and does not
    // merely start late.
    Run(ToEnd);
    EXPECT_TRUE(hammerRef);
    EXPECT_EQ(hammer.ThisCardPlace, CardPlace::InTable);

    cover.DestroyThisCard();
    EXPECT_EQ(OpenClose(hammer).TargetFrozenCard(), &frozen);
    Run(ToEnd);
    ExpectIce(frozen, 1);
    EXPECT_FALSE(hammerRef);
}

TEST_F(HammerCardTest, AHammerWhoseRemovalUncoversAFrozenCardLeavesItToTheNextHammer) {
    Card& hammerCover = Cover({-3.0f, 0.0f});
    Card& first = Frozen(1, {3.0f, 0.0f});
    Card& striking = CoveredHammer({-3.0f, 0.0f}, hammerCover);
    // This frozen card lies under the striking hammer, so it opens only when that hammer leaves
    // the table.
    Card& underHammer = Frozen(1, {-3.0f, 0.0f}, &striking);
    Card& waiting = Hammer({0.0f, -4.0f});
    engine::Ref<Card> strikingRef(&striking);
    engine::Ref<Card> waitingRef(&waiting);

    hammerCover.DestroyThisCard();
    EXPECT_EQ(OpenClose(striking).TargetFrozenCard(), &first);
    // The first frozen card was face up all along and never turned, so no notice went out for the
    // waiting hammer to answer.
    EXPECT_FALSE(OpenClose(waiting).HasStruck()) << "an open frozen card calls no hammer";
    Run(ToEnd);
    EXPECT_FALSE(strikingRef);
    ExpectIce(first, 0);
    EXPECT_FALSE(underHammer.IsClosed);
    ASSERT_TRUE(waitingRef);
    // The removal at the end of the first strike turned this card up, and its notice set off the
    // second hammer.
    EXPECT_EQ(OpenClose(waiting).TargetFrozenCard(), &underHammer);
    Run(ToEnd);
    ExpectIce(underHammer, 0);
    EXPECT_FALSE(waitingRef);
    // Two strikes with a start and a finish each.
    EXPECT_EQ(strikes->Lines.size(), 4u);
    EXPECT_TRUE(CanInput());
}

TEST_F(HammerCardTest, AFrozenCardOpeningOnTheDeckCallsWaitingHammers) {
    Card& hammer = Hammer({0.0f, -4.0f});
    Card& deckCard = MakeCard();
    deckCard.CreateSpecificCard(4, CardPlace::InDeck, true, 1);
    deckCard.SetFrozenCount(1);
    // Must be set before the card opens, because a frozen card that is not ready opens without
    // calling hammers.
    deckCard.IsCardReadyAndSet = true;
    deckCard.OpenDeckCard({5.0f, -5.0f, 0.0f}, 2);
    // The deck card was never entered in the manager's list, so the hammer can only have learned
    // of it from the opening notice.
    EXPECT_EQ(OpenClose(hammer).TargetFrozenCard(), &deckCard);
    Run(ToEnd);
    ExpectIce(deckCard, 0);
}

TEST_F(HammerCardTest, AHammerTakenAwayMidStrikeGivesInputBack) {
    Card& cover = Cover({3.0f, 0.0f});
    Card& frozen = Frozen(1, {3.0f, 0.0f}, &cover);
    Card& hammer = Hammer({-3.0f, 0.0f});
    cover.DestroyThisCard();
    // Halfway through the flight, well before the impact.
    Run(HammerCardOpenClose::MoveDuration / 2);
    EXPECT_FALSE(CanInput());
    world.Destroy(hammer.GetObject());
    Run(ToEnd);
    EXPECT_TRUE(CanInput());
    // The finish is still announced for a strike that was cut short, so each start has its match.
    // The ice is untouched because the impact never came.
    EXPECT_EQ(strikes->Lines.size(), 2u);
    ExpectIce(frozen, 1);
}

TEST_F(HammerCardTest, TheHammerModelSwingsOnItsTrigger) {
    Card& hammer = Hammer({0.0f, 0.0f});
    auto* animator = Model(hammer).GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_NE(animator->GetController(), nullptr);
    EXPECT_EQ(animator->GetController()->DefaultState(), HammerModel::IdleState);
    EXPECT_NE(animator->GetController()->FindState(HammerModel::HitState), nullptr);
    EXPECT_TRUE(animator->GetController()->HasParameter(HammerCardOpenClose::HammerMoveComplete));
    // The constant must equal the id made from the parameter's name, or the trigger would not
    // reach the controller.
    EXPECT_EQ(HammerCardOpenClose::HammerMoveComplete, engine::Animator::ParameterId("OnHammerMoveComplete"));
}

}  // namespace
}  // namespace game_test
