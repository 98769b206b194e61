/*
 * Loads bombs, hammers and counting cards from their templates and checks how they react when
 * other cards change place. Load makes the card and passes a record through its own loader. The
 * tests then move ordinary cards into a hand slot, and the special cards respond to that without
 * being called directly. Results are read from the card's TypeID, the bomb's label and counter,
 * the textures and the recorded notices.
 */
#include <string>

#include "content/cards/CardListTemplate.h"
#include "content/faces/CardFaceSet.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/components/ascending_descending/AscendingCardCounter.h"
#include "game/cards/components/bomb/BombCardCounter.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "game/cards/components/interfaces/ICardInputSensor.h"
#include "game/cards/components/interfaces/ICardLoader.h"
#include "game/core/events/CardManagerEvents.h"
#include "tests/game/GameFixture.h"
#include "tests/CaseName.h"

namespace game_test {
namespace {

using Cards::CardComponents::BombCards::BombCardCounter;
using Cards::CardComponents::BombCards::BombCounterLabel;
using Cards::CardComponents::Interfaces::ICardInputSensor;
using LevelEditors::SavingSystem::CardData;

class SpecialCardsTest : public NoSceneFixture {
protected:
    // Goes through the card's loader, so the template's own loading rules apply. The card lies on
    // layer 1, and remainingMoves matters to bombs.
    Card& Load(const char* templatePath, int typeID, int remainingMoves = 0) {
        Card& card = MakeCard(templatePath);
        CardData record;
        record.TypeID = typeID;
        record.LayerZ = 1;
        record.RemainingMoves = remainingMoves;
        card.MyCardLoader->LoadCard(record);
        return card;
    }
    // Dereferences the lookup unchecked, so it may be called only on a card that carries a bomb
    // counter.
    static BombCardCounter& Counter(Card& bomb) { return *bomb.GetComponent<BombCardCounter>(); }
    static std::string Label(Card& bomb) { return Counter(bomb).CounterTMP->GetText(); }
};

// Trace of the label: 3 at load, 2 after a table card leaves, 1 after a deck card leaves,
// unchanged when that card is destroyed from the hand, and 0 after one more table card, which
// fails the level.
TEST_F(SpecialCardsTest, ABombShowsItsMovesAndCountsEveryCardLeavingTableOrDeck) {
    Card& bomb = Load(content::CardTemplates::BombCard, 14, 3);
    EXPECT_EQ(bomb.TypeID, 14);
    EXPECT_EQ(Label(bomb), "3");
    auto* label = Counter(bomb).CounterTMP->GetObject().GetComponent<engine::QuadRenderer>();
    ASSERT_NE(label->GetMaterial().MainTexture, nullptr);
    EXPECT_GT(label->Width, 0.0f);

    OpenCardAt(2, {5, 5}, 1).ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(Label(bomb), "2");
    Card& deckCard = MakeCard();
    deckCard.CreateSpecificCard(3, CardPlace::InDeck, true, 1);
    deckCard.ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(Label(bomb), "1");
    // A card moving on from a hand slot costs nothing.
    deckCard.ChangeCardPlaceTo(CardPlace::Destroyed);
    EXPECT_EQ(notices.Count("LevelFail"), 0u);

    OpenCardAt(2, {5, 5}, 1).ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(Label(bomb), "0");
    EXPECT_EQ(notices.Count("LevelFail"), 1u);
    // The counter goes on to -1, but the level fails only on reaching 0. Without that rule a bomb
    // left on the table would fail the level again with each further card.
    OpenCardAt(2, {5, 5}, 1).ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(Counter(bomb).GetRemainingMoves(), -1);
    EXPECT_EQ(notices.Count("LevelFail"), 1u);
}

class BombUncovered : public SpecialCardsTest, public ::testing::WithParamInterface<int> {};

// Two departures count: the cover's, then the bomb's own. With 2 moves the bomb goes 2, 1, 0 and
// fails the level; with 3 it ends at 1 and nothing happens. With 1 it reaches 0 on the cover and
// passes to -1, still a single failure.
TEST_P(BombUncovered, LeavesTheTableAndItsOwnRemovalCountsAgainstIt) {
    const int moves = GetParam();
    Card& bomb = Load(content::CardTemplates::BombCard, 14, moves);
    // The bomb is destroyed during the test, so this reference, which turns false then, is tested
    // instead of the plain one.
    engine::Ref<Card> ref(&bomb);
    // Layer 2 lies above the bomb's layer 1, which is what makes this card a cover.
    Card& cover = OpenCardAt(3, {0, 0}, 2);
    // Ending the deal must not remove a bomb that is still covered. Only the cover's departure may
    // do that.
    Cards::Events::CardManagerEvents::OnCardDeliveringFinished.Invoke();
    ASSERT_TRUE(ref);
    EXPECT_FALSE(bomb.IsClosed);  // a covered bomb stays face up, showing its moves
    cover.ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_FALSE(ref);
    EXPECT_EQ(notices.Count("LevelFail"), moves <= 2 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Moves, BombUncovered, ::testing::Values(1, 2, 3, 5),
                         [](const auto& info) { return std::to_string(info.param) + "MovesLeft"; });

TEST_F(SpecialCardsTest, HammersAndBombsIgnoreThePointerAndLoadFaceUp) {
    for (auto [path, type] : {std::pair{content::CardTemplates::HammerCard, 12}, std::pair{content::CardTemplates::BombCard, 14}}) {
        Card& card = Load(path, type, 4);
        EXPECT_FALSE(card.IsClosed) << path;
        EXPECT_EQ(card.GetCardTexture(), Catalogue().CardTypes[type].CardTexture) << path;
        auto* sensor = card.GetComponent<ICardInputSensor>();
        ASSERT_NE(sensor, nullptr) << path;
        // The sensor interface is cast across to Component to reach its object. Exactly one sensor
        // is required there, so that no second one can answer the pointer in its place.
        EXPECT_EQ(dynamic_cast<engine::Component*>(sensor)->GetObject().GetComponents<ICardInputSensor>().size(), 1u);
    }
}

struct StepCase {
    const char* Template;
    int From;
    int To;
};

class CountingCardStep : public SpecialCardsTest, public ::testing::WithParamInterface<StepCase> {};

// The record's type is 15 for both templates, since the template decides the direction.
// SetCardType then replaces the loaded value with a known start. Ascending goes from 10 to 1 and
// descending from 1 to 10, so neither reaches 11 or 0.
TEST_P(CountingCardStep, StepsWhenAnotherCardGoesIntoAHandSlotWrappingWithin2To1024) {
    Card& counting = Load(GetParam().Template, 15);
    counting.SetCardType(GetParam().From);
    OpenCardAt(2, {5, 5}, 1).ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(counting.TypeID, GetParam().To);
}

INSTANTIATE_TEST_SUITE_P(Steps, CountingCardStep,
                         ::testing::Values(StepCase{content::CardTemplates::AscendingCard, 4, 5},
                                           StepCase{content::CardTemplates::AscendingCard, 10, 1},
                                           StepCase{content::CardTemplates::DescendingCard, 4, 3},
                                           StepCase{content::CardTemplates::DescendingCard, 1, 10}),
                         [](const auto& info) {
                             // Both values are part of the name because two cases share each
                             // template, and the test runner requires names to be unique.
                             return CaseName(std::string(info.param.Template) + " " + std::to_string(info.param.From) + " to " +
                                             std::to_string(info.param.To));
                         });

// The other card goes from 5 to 4 when the ascending card arrives in the hand, then to 3 with the
// next card. After SetMerged a third arrival leaves it at 3. The ascending card stays at 5
// throughout, having left the table.
TEST_F(SpecialCardsTest, ACountingCardKeepsItsValueOnceInAHandSlotOrMerged) {
    Card& ascending = Load(content::CardTemplates::AscendingCard, 15);
    Card& other = Load(content::CardTemplates::DescendingCard, 16);
    ascending.SetCardType(5);
    other.SetCardType(5);
    ascending.ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(ascending.TypeID, 5);  // its own arrival does not step it
    EXPECT_EQ(other.TypeID, 4);
    OpenCardAt(2, {5, 5}, 1).ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(ascending.TypeID, 5);
    other.SetMerged();
    OpenCardAt(2, {5, 5}, 1).ChangeCardPlaceTo(CardPlace::InHand);
    EXPECT_EQ(other.TypeID, 3);
}

// The same value must look different on the two kinds, or a player could not tell which way a card
// will step. Samples are the two ends of the range and one value between.
TEST_F(SpecialCardsTest, CountingCardsShowTheirMarksOnEveryValue) {
    Card& ascending = Load(content::CardTemplates::AscendingCard, 15);
    Card& descending = Load(content::CardTemplates::DescendingCard, 16);
    for (int type : {1, 7, 10}) {
        ascending.SetCardType(type);
        descending.SetCardType(type);
        EXPECT_EQ(ascending.GetCardTexture(), content::FaceSetA().CounterFace(type, content::CounterDirection::Ascending));
        EXPECT_EQ(descending.GetCardTexture(), content::FaceSetA().CounterFace(type, content::CounterDirection::Descending));
        EXPECT_NE(ascending.GetCardTexture(), descending.GetCardTexture());
        // The card's texture and the one on its renderer are checked separately, as a change of
        // value has to reach both.
        EXPECT_EQ(ascending.MyMeshRenderer->GetMaterial().MainTexture, ascending.GetCardTexture());
    }
}

// The card list is replaced to change faces: the old one is destroyed and a frame passes, then the
// group is set before the new list is created. Cards loaded after that take their faces and back
// from the second set.
TEST_F(SpecialCardsTest, CountingCardsInGroupTwoWearTheFlatMarks) {
    world.Destroy(Cards::CardList::Instance->GetObject());
    Frame();
    services->Group = 2;
    world.Instantiate("Core/CardList");
    Frame();
    Card& ascending = Load(content::CardTemplates::AscendingCard, 15);
    ascending.SetCardType(6);
    EXPECT_EQ(ascending.GetCardTexture(), content::FaceSetB().CounterFace(6, content::CounterDirection::Ascending));
    EXPECT_EQ(ascending.MyMeshRenderer->BackTexture, content::FaceSetB().CardBack());
}

}  // namespace
}  // namespace game_test
