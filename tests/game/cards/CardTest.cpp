/*
 * Drives single cards through changes of type, place, ice, pose and look, and checks both the
 * state a card ends in and the notices it sends out. A change of type or place takes effect inside
 * the call, so those checks follow at once, while sinking, dealing, popping and dissolving need
 * the fixture's clock to be run forward first. The notice recorder is shared by everything a test
 * does, so tests that compare whole lists clear it after setting the scene. Suites driven by
 * tables cover the place changes, the ice counts and the flights of the deal.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/QuadRenderer.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::CardEditorType;

class CardTest : public NoSceneFixture {};

TEST_F(CardTest, TypeTakesTheFaceOfTheActiveCatalogue) {
    Card& card = MakeCard();
    card.SetCardType(6);
    EXPECT_EQ(card.TypeID, 6);
    EXPECT_EQ(card.CardEditorType, CardEditorType::C64);
    // The getter and the material on the renderer are checked separately, because a card could
    // report the new face and still draw the old one.
    EXPECT_EQ(card.GetCardTexture(), Catalogue().CardTypes[6].CardTexture);
    EXPECT_EQ(card.MyMeshRenderer->GetMaterial().MainTexture, Catalogue().CardTypes[6].CardTexture);
}

TEST_F(CardTest, TypeOutsideTheCatalogueIsLoggedAndChangesNothing) {
    Card& card = MakeCard();
    card.SetCardType(4);
    // The catalogue's size is the first index past its end, -1 is the last one before its start,
    // and 1000 is far outside.
    for (int bad : {Cards::CardList::CatalogueSize, -1, 1000}) {
        // A new capture for each value, so a line logged for an earlier one cannot satisfy the
        // check.
        PlatformLogCapture log;
        card.SetCardType(bad);
        EXPECT_TRUE(log.Contains("no type " + std::to_string(bad))) << bad;
        EXPECT_EQ(card.TypeID, 4);
        EXPECT_EQ(card.GetCardTexture(), Catalogue().CardTypes[4].CardTexture);
    }
}

TEST_F(CardTest, A2048LeavesPlaySinksAndIsDestroyedAfterTheSink) {
    Card& card = OpenCardAt(10, {0, 0}, 2);
    // The object goes away during this test, so the ref is what tells whether the card may still
    // be read. The plain reference dangles once the ref turns false.
    engine::Ref<Card> ref(&card);
    const float restingZ = card.MyTransform->Position().z;
    notices.Clear();
    card.SetCardType(Cards::CardList::Card2048ID);
    // No frame has run yet, so all three notices come from inside SetCardType, and the card counts
    // as destroyed long before its object is gone.
    EXPECT_EQ(notices.Lines(), (std::vector<std::string>{"PreComplete " + std::to_string(card.InstanceID),
                                                         "UsedFromTable " + std::to_string(card.InstanceID),
                                                         "Destroyed " + std::to_string(card.InstanceID)}));
    EXPECT_EQ(card.ThisCardPlace, CardPlace::Destroyed);
    EXPECT_EQ(card.GetObject().Tag, "Untagged");
    EXPECT_FALSE(card.IsEnabled());
    Run(0.5f);
    // Half a second in, the object must still exist, since the sink moves it. Sinking means a
    // growing z.
    ASSERT_TRUE(ref);
    EXPECT_GT(card.MyTransform->Position().z, restingZ);
    Run(0.5f);
    EXPECT_FALSE(ref);
    // The recorder was not cleared after the type change, so a count of one shows that the
    // object's removal after the sink does not announce the destruction again.
    EXPECT_EQ(notices.Count("Destroyed"), 1u);
}

TEST_F(CardTest, A2048MadeInAHandSlotLeavesTheSlotEmptyAtOnce) {
    Cards::HandSlot& slot = MakeHandSlot(1);
    Card& card = OpenCardAt(10, {0, -6}, 1);
    PutInSlot(card, slot);
    notices.Clear();
    card.SetCardType(Cards::CardList::Card2048ID);
    // Stops here if there are too few lines, as the next two checks index into the list. Only the
    // first two notices are pinned: the slot is emptied after the card reports its completion.
    ASSERT_GE(notices.Lines().size(), 2u);
    EXPECT_EQ(notices.Lines()[0], "PreComplete " + std::to_string(card.InstanceID));
    EXPECT_EQ(notices.Lines()[1], "SlotEmptied 1");
    EXPECT_FALSE(slot.GetIsFull());
    EXPECT_EQ(slot.GetCurrentCard(), nullptr);
    EXPECT_EQ(card.ThisCardPlace, CardPlace::Destroyed);
}

TEST_F(CardTest, LeavingAHandSlotForGoodEmptiesItOnceBeforeTheDestruction) {
    Cards::HandSlot& slot = MakeHandSlot(2);
    Card& card = OpenCardAt(3, {0, -6}, 1);
    PutInSlot(card, slot);
    notices.Clear();
    card.ChangeCardPlaceTo(CardPlace::Destroyed);
    // A card leaving a hand slot raises the slot's notice in place of a UsedFrom one, and the slot
    // is told before the destruction is announced.
    EXPECT_EQ(notices.Lines(), (std::vector<std::string>{"SlotEmptied 2", "Destroyed " + std::to_string(card.InstanceID)}));
    EXPECT_FALSE(slot.GetIsFull());
}

struct PlaceCase {
    CardPlace From;
    CardPlace To;
    // In the order they must arrive. The test appends the id, because it is not known until the
    // card is made.
    std::vector<std::string> Notices;  // without the card's id
};

class CardPlaceChange : public NoSceneFixture, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(CardPlaceChange, RaisesTheOldPlacesNoticeThenTheNewOnesWithThePlaceAlreadySet) {
    const PlaceCase& c = GetParam();
    Card& card = MakeCard();
    // Writing the field directly raises no notice and puts the card in no slot. That is why the
    // cases starting from InHand expect no SlotEmptied here, unlike the tests that use a real
    // slot.
    card.ThisCardPlace = c.From;
    bool internalDestroyed = false;
    // The card's own event is watched beside the shared channels, as it must fire on entering
    // Destroyed and stay silent when the card was already there.
    card.InternalEvents->OnDestroyed.Add(nullptr, {}, [&] { internalDestroyed = true; });
    std::vector<CardPlace> placesSeen;  // the card's place as each notice of it arrived
    using Cards::Events::CardEvents;
    for (engine::Channel<Card*>* channel :
         std::initializer_list<engine::Channel<Card*>*>{&CardEvents::OnCardUsedFromTable, &CardEvents::OnCardUsedFromDeck,
                                                        &CardEvents::OnCardUsedFromWildCardSlot, &CardEvents::OnCardPutInHandSlot,
                                                        &CardEvents::OnCardDestroyed})
        OnEach(*channel, [&](Card* noticed) { placesSeen.push_back(noticed->ThisCardPlace); });
    notices.Clear();
    card.ChangeCardPlaceTo(c.To);
    std::vector<std::string> expected;
    for (const auto& n : c.Notices) expected.push_back(n + " " + std::to_string(card.InstanceID));
    EXPECT_EQ(notices.Lines(), expected);
    // A destroyed card keeps its place whatever is asked of it. In every other case the requested
    // place is taken.
    EXPECT_EQ(card.ThisCardPlace, c.From == CardPlace::Destroyed ? CardPlace::Destroyed : c.To);
    EXPECT_EQ(internalDestroyed, c.To == CardPlace::Destroyed && c.From != CardPlace::Destroyed);
    // The loop below passes on an empty list, so the sizes are compared first. Otherwise listeners
    // that were never called would go unnoticed.
    EXPECT_EQ(placesSeen.size(), expected.size());
    for (CardPlace seen : placesSeen) EXPECT_EQ(seen, c.To);
}

INSTANTIATE_TEST_SUITE_P(
    Places, CardPlaceChange,
    ::testing::Values(PlaceCase{CardPlace::InTable, CardPlace::InHand, {"UsedFromTable", "PutInHandSlot"}},
                      PlaceCase{CardPlace::InDeck, CardPlace::InHand, {"UsedFromDeck", "PutInHandSlot"}},
                      PlaceCase{CardPlace::WildCardSlot, CardPlace::InHand, {"UsedFromWildCardSlot", "PutInHandSlot"}},
                      PlaceCase{CardPlace::InHand, CardPlace::Destroyed, {"Destroyed"}},
                      PlaceCase{CardPlace::InTable, CardPlace::Destroyed, {"UsedFromTable", "Destroyed"}},
                      PlaceCase{CardPlace::InTable, CardPlace::InDeck, {"UsedFromTable"}},
                      // Destroyed is final: nothing moves and nothing is announced again.
                      PlaceCase{CardPlace::Destroyed, CardPlace::InHand, {}},
                      PlaceCase{CardPlace::Destroyed, CardPlace::Destroyed, {}}),
    [](const auto& info) {
        // Test names must be unique and may hold no punctuation. The two enum values as numbers
        // are enough, because no pair of places appears twice in the table.
        return "From" + std::to_string(static_cast<int>(info.param.From)) + "To" + std::to_string(static_cast<int>(info.param.To));
    });

TEST_F(CardTest, DestroyThisCardAnnouncesOnceAndRemovesTheObject) {
    Card& card = OpenCardAt(3, {0, 0}, 1);
    engine::Ref<Card> ref(&card);
    card.DestroyThisCard();
    // Unlike the change to a 2048, this removes the object within the call, without a sink to wait
    // for.
    EXPECT_FALSE(ref);
    EXPECT_EQ(notices.Count("Destroyed"), 1u);
    EXPECT_EQ(notices.Count("UsedFromTable"), 1u);

    Card& gone = OpenCardAt(3, {0, 0}, 1);
    gone.ChangeCardPlaceTo(CardPlace::Destroyed);
    gone.DestroyThisCard();
    // The count runs on from the first card: one notice for it and one for this card. Destroying a
    // card whose place is already Destroyed therefore adds nothing.
    EXPECT_EQ(notices.Count("Destroyed"), 2u);
}

struct FrozenCase {
    // Only -1 stands for a break. Other negative numbers go to SetFrozenCount, so {1, -5} shows
    // that a negative count is ignored and the ice stays at 1.
    std::vector<int> Counts;  // set in order, -1 for BreakFrozen
    int Expected;
    bool IceBelow;
    bool IceAbove;
};

class CardFrozen : public NoSceneFixture, public ::testing::WithParamInterface<FrozenCase> {};

TEST_P(CardFrozen, IceFollowsTheCount) {
    Card& card = MakeCard();
    for (int count : GetParam().Counts) {
        if (count == -1) card.BreakFrozen();
        else card.SetFrozenCount(count);
    }
    EXPECT_EQ(card.FrozenCount, GetParam().Expected);
    EXPECT_EQ(card.IceBelow->IsActiveSelf(), GetParam().IceBelow);
    EXPECT_EQ(card.IceAbove->IsActiveSelf(), GetParam().IceAbove);
    // Input is locked for as long as any ice is left, so {2, -1} is still locked at 1 and {2, -1,
    // -1} is free at 0.
    EXPECT_EQ(card.GetIsInputLocked(), GetParam().Expected > 0);
}

// The count stays between 0 and 2: setting 5 gives 2, and breaking a card that has no ice left
// keeps it at 0. One layer shows the lower ice, two show both.
INSTANTIATE_TEST_SUITE_P(Counts, CardFrozen,
                         ::testing::Values(FrozenCase{{}, 0, false, false}, FrozenCase{{1}, 1, true, false},
                                           FrozenCase{{2}, 2, true, true}, FrozenCase{{5}, 2, true, true},
                                           FrozenCase{{2, -1}, 1, true, false}, FrozenCase{{2, -1, -1}, 0, false, false},
                                           FrozenCase{{1, -1, -1}, 0, false, false}, FrozenCase{{1, -5}, 1, true, false},
                                           FrozenCase{{2, 0}, 0, false, false}),
                         [](const auto& info) {
                             std::string name = "Set";
                             // {2, -1} is named Set_2_Break, and the empty list stays plain Set.
                             for (int count : info.param.Counts) name += count < 0 ? "_Break" : "_" + std::to_string(count);
                             return name;
                         });

TEST_F(CardTest, OpeningAFrozenCardCallsForAHammerOnlyOnceTheDealHasEnded) {
    Card& card = MakeCard();
    card.CreateSpecificCard(5, CardPlace::InTable, true, 1);
    card.SetFrozenCount(1);
    card.SetOpen();
    EXPECT_EQ(notices.Count("FrozenOpened"), 0u);
    // Turned back first, so that the next SetOpen is a real turn from closed to open. The ready
    // flag is then the only difference between the two openings.
    card.SetClosed();
    card.IsCardReadyAndSet = true;
    card.SetOpen();
    EXPECT_EQ(notices.Count("FrozenOpened"), 1u);
    EXPECT_EQ(notices.Lines().back(), "FrozenOpened " + std::to_string(card.InstanceID));
}

TEST_F(CardTest, LayerSetsTheRestingDepth) {
    Card& card = MakeCard();
    // The z of 9 matches no layer used here, so the next check proves that it is replaced while x
    // and y are kept.
    card.MyTransform->SetPosition({1.5f, -2.0f, 9.0f});
    card.SetLayerZ(3);
    ExpectNear(card.MyTransform->Position(), {1.5f, -2.0f, 3 * Card::LayerZPadding});
    ExpectNear(card.InitPos, card.MyTransform->Position());
    // LoadLayerZ takes over the number alone. The card stays at the depth of layer 3 although its
    // LayerZ now reads 5.
    card.LoadLayerZ(5);
    EXPECT_EQ(card.LayerZ, 5);
    EXPECT_NEAR(card.MyTransform->Position().z, 3 * Card::LayerZPadding, 1e-6f);
}

TEST_F(CardTest, HideAndShowSwitchOnlyTheFace) {
    Card& card = OpenCardAt(2, {1, 1}, 1);
    card.Hide();
    EXPECT_FALSE(card.MyMeshRenderer->IsEnabled());
    EXPECT_EQ(card.ThisCardPlace, CardPlace::InTable);
    card.Show();
    EXPECT_TRUE(card.MyMeshRenderer->IsEnabled());
}

struct DealCase {
    // The expected tilt is 90 divided by RestX - StartX: 3 gives 30 and -3 gives -30. A distance
    // shorter than 0.1 is widened to 0.1 to keep the division bounded, so 0.05 gives 900, while
    // -0.05 and 0 give -900. Those two tilts lie 1800 degrees apart, an odd number of full turns,
    // which is why their quaternions have opposite signs.
    float RestX;
    float StartX;
    float TiltZ;  // degrees the card is tilted by while it waits at the dealing point
};

class CardDeal : public NoSceneFixture, public ::testing::WithParamInterface<DealCase> {};

TEST_P(CardDeal, WaitsOnItsEdgeTiltedByItsFlightThenFliesHome) {
    const DealCase& c = GetParam();
    Card& card = MakeCard();
    // Position and rotation of home are set by hand, since the flight reads them as its goal. The
    // card itself is not there yet.
    card.InitPos = {c.RestX, 2.0f, -0.6f};
    card.InitRot = {0.0f, 180.0f, 8.0f};
    const glm::vec3 start{c.StartX, -9.0f, -0.3f};
    card.MoveToDeliverDeck(start);
    ExpectNear(card.MyTransform->Position(), start);
    // Signed comparison: -900 and 900 turn a card alike, but not as the same quaternion.
    EXPECT_GT(glm::dot(card.MyTransform->Rotation(), engine::QuatFromEuler({-90.0f, 0.0f, c.TiltZ})), 0.99999f);

    card.DeliverCardsFromDeck();
    Run(Card::DeliverDoMoveDuration);
    ExpectNear(card.MyTransform->Position(), card.InitPos);
    // The flight ends before the turn does, so at this moment the card is in place but must still
    // be turning.
    EXPECT_FALSE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler(card.InitRot)));
    // Only the remainder is run, because both movements started together.
    Run(Card::DeliverDoRotateDuration - Card::DeliverDoMoveDuration);
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler(card.InitRot)));
}

INSTANTIATE_TEST_SUITE_P(Flights, CardDeal,
                         ::testing::Values(DealCase{0.0f, 0.0f, -900.0f},    // right above: -0.1
                                           DealCase{0.05f, 0.0f, 900.0f},    // just left of it: 0.1
                                           DealCase{-0.05f, 0.0f, -900.0f},  // just right of it: -0.1
                                           DealCase{3.0f, 0.0f, 30.0f}, DealCase{-1.0f, 2.0f, -30.0f}),
                         [](const auto& info) {
                             // Rounding keeps the names apart: 0.05 becomes 1 and -0.05 becomes
                             // -1, where cutting off the fraction would turn both into 0 and clash
                             // with the first case.
                             const auto tenths = [](float x) { return std::to_string(static_cast<int>(std::lround(x * 10))); };
                             return CaseName("From " + tenths(info.param.StartX) + " to " + tenths(info.param.RestX) + " tenths");
                         });

// Pops the card and plays the pop out: the largest scale it reached.
float PeakOfPop(GameFixture& game, Card& card) {
    card.DoMergePop();
    float peak = 0.0f;
    // The pop grows for one half and shrinks for the other. The extra frame makes sure it has
    // ended, so callers can check the settled scale right after.
    for (float t = 0.0f; t < 2 * Card::MergePopAnimHalfLife + Dt; t += Dt) {
        game.Frame();
        peak = std::max(peak, card.MyTransform->LocalScale().x);
    }
    return peak;
}

TEST_F(CardTest, MergePopBouncesAndSettlesOnTheScale) {
    Card& card = OpenCardAt(4, {0, 0}, 1);
    // The scale is sampled once a frame and may miss the exact top, hence the tolerance of 0.01.
    EXPECT_NEAR(PeakOfPop(*this, card), 1.1f, 0.01f);
    ExpectNear(card.MyTransform->LocalScale(), glm::vec3(1.0f));
}

// Two merges in quick succession: the second pop starts over from the resting size.
TEST_F(CardTest, APopOnTopOfARunningOneStillSettlesOnTheRestingScale) {
    Card& card = OpenCardAt(4, {0, 0}, 1);
    card.DoMergePop();
    Run(Card::MergePopAnimHalfLife * 0.75f);
    // Without this check the test could pass with a first pop that never began. The second peak
    // must again be 1.1, so growth does not pile up on the scale already reached.
    ASSERT_GT(card.MyTransform->LocalScale().x, 1.02f) << "the first pop is under way";
    EXPECT_NEAR(PeakOfPop(*this, card), 1.1f, 0.01f);
    ExpectNear(card.MyTransform->LocalScale(), glm::vec3(1.0f));
}

TEST_F(CardTest, GlowIsAskedForOnlyOnChange) {
    Card& card = MakeCard();
    EXPECT_FALSE(card.IsGlowing());
    card.GlowYellow();
    // Requests are not counted: after two of them a single StopGlow ends the glow.
    card.GlowYellow();
    EXPECT_TRUE(card.IsGlowing());
    card.StopGlow();
    EXPECT_FALSE(card.IsGlowing());
}

TEST_F(CardTest, DissolveBurnsTheFaceAwayOverFourSeconds) {
    Card& card = OpenCardAt(4, {0, 0}, 1);
    card.DissolveCard();
    Run(2.0f);
    const float halfway = card.MyMeshRenderer->GetMaterial().GetFloat(engine::Material::DissolveAmount, 1.0f);
    // The amount falls towards 0, which means fully burnt. Halfway only has to lie strictly
    // between the ends, so the shape of the fade is left open.
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    Run(2.0f);
    EXPECT_FLOAT_EQ(card.MyMeshRenderer->GetMaterial().GetFloat(engine::Material::DissolveAmount, 1.0f), 0.0f);
}

TEST_F(CardTest, LevelRecordOfACardIsWhereItLiesNow) {
    Card& card = OpenCardAt(7, {2.0f, -1.0f}, 4);
    card.SetFrozenCount(2);
    // The record is built after the ice is set, because it copies the card's state at this moment.
    // Its z is the depth of layer 4.
    LevelEditors::SavingSystem::CardData record(card);
    EXPECT_EQ(record.TypeID, 7);
    EXPECT_EQ(record.LayerZ, 4);
    ExpectNear(record.InitPos, {2.0f, -1.0f, 4 * Card::LayerZPadding});
    EXPECT_FALSE(record.IsWildCard);
    EXPECT_EQ(record.FrozenCount, 2);
}

}  // namespace
}  // namespace game_test
