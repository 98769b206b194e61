/*
 * Drops table and hand cards on slots, other cards and empty space, and checks where each card
 * ends up and what is reported on the way. Every test starts from the same row of five cards with
 * no deck, dealt in SetUp, and moves them with the fixture's pointer helpers. Accepted drops are
 * checked for the order of their notices and for slot and card agreeing about each other; refused
 * drops share one parameterised test that compares the card with its state before the drag. The
 * remaining tests cover cards that cannot be picked and the report of a full row.
 */
#include "engine/core/SceneObject.h"
#include "game/core/events/CardInternalEvents.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// The upper places are 4 apart and the frozen card lies 8 below them, so no card covers another
// and all lie open.
constexpr glm::vec2 TwoA{-6.0f, 12.0f};
constexpr glm::vec2 TwoB{-2.0f, 12.0f};
constexpr glm::vec2 Four{2.0f, 12.0f};
constexpr glm::vec2 Eight{6.0f, 12.0f};
constexpr glm::vec2 FrozenTwo{-6.0f, 4.0f};

// Open cards side by side: two 2s, a 4, an 8, and a frozen 2.
const std::vector<TableCard> Row = {
    {1, TwoA, 0, false, 0, 5.0f}, {1, TwoB, 0, false, 0, -4.0f}, {2, Four}, {3, Eight}, {1, FrozenTwo, 0, false, 1},
};

// Counts what the dragged card tells its lessons.
struct CardLessons {
    int PutInHandSlot = 0;
    int MergedTo = 0;
    int MouseDown = 0;
    int MouseUp = 0;
};

class DropTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartAndDeal(0, Row);
    }
    // The handlers keep a reference to the counters, so the struct has to live for as long as the
    // card may still report.
    void Listen(Card& card, CardLessons& lessons) {
        Cards::Events::CardInternalEvents& events = *card.InternalEvents;
        typename engine::Channel<>::Key key{};
        events.OnPutInHandSlot.Add(nullptr, key, [&lessons] { ++lessons.PutInHandSlot; });
        events.OnMergedTo.Add(nullptr, key, [&lessons](Card*) { ++lessons.MergedTo; });
        events.OnMouseDownOnMe.Add(nullptr, key, [&lessons] { ++lessons.MouseDown; });
        events.OnMouseUpOnMe.Add(nullptr, key, [&lessons] { ++lessons.MouseUp; });
    }
    // The card lies where it rested before, turned as before, in the same place.
    void ExpectPutBack(Card& card, const glm::vec3& restPosition, const glm::vec3& restAngles, CardPlace place) {
        ExpectNear(card.MyTransform->Position(), restPosition);
        // Angles are compared too because picking a card up turns it straight, so going back has
        // to restore its turn as well as its position.
        ExpectNear(card.MyTransform->EulerAngles(), restAngles, 0.01f);
        EXPECT_EQ(card.ThisCardPlace, place);
    }
};

TEST_F(DropTest, IntoAnEmptySlotTheCardLeavesTheTableThenFillsTheSlot) {
    Card& two = CardAt(TwoA);
    CardLessons lessons;
    Listen(two, lessons);
    notices.Clear();
    Drag(two, Slot(1));

    // The notices are compared in the order they came: the card leaves the table before the slot
    // counts as filled, and the mouse-up comes last, when the drop is already done.
    EXPECT_EQ(notices.Only({"MouseDown", "UsedFromTable", "PutInHandSlot", "SlotFilled", "MouseUp"}),
              (std::vector<std::string>{"MouseDown " + Id(two), "UsedFromTable " + Id(two), "PutInHandSlot " + Id(two),
                                        "SlotFilled", "MouseUp " + Id(two)}));
    EXPECT_EQ(two.ThisCardPlace, CardPlace::InHand);
    // Card and slot must name each other; later drags start from this link to know which slot to
    // empty.
    EXPECT_EQ(two.MyHandSlot.Get(), &Slot(1));
    EXPECT_EQ(Slot(1).GetCurrentCard(), &two);
    EXPECT_TRUE(Slot(1).GetIsFull());
    // It rests on the slot, one layer up, straight.
    const glm::vec3 slot = Slot(1).MyTransform->Position();
    ExpectNear(two.MyTransform->Position(), {slot.x, slot.y, Card::LayerZPadding});
    ExpectNear(two.InitPos, {slot.x, slot.y, Card::LayerZPadding});
    ExpectNear(two.MyTransform->EulerAngles(), glm::vec3(0.0f), 0.01f);
    EXPECT_EQ(two.LayerZ, 1);
    EXPECT_EQ(lessons.PutInHandSlot, 1);
    EXPECT_EQ(lessons.MergedTo, 0);
    EXPECT_EQ(lessons.MouseDown, 1);
    EXPECT_EQ(lessons.MouseUp, 1);
    // Five cards were dealt and one went to the hand, so 5 - 1 = 4 remain.
    EXPECT_EQ(Cards::CardManager::Instance->GetRemainingCardsInTableCount(), 4);
}

TEST_F(DropTest, AHeldCardIsStraightAndFollowsThePointerInFrontOfEverything) {
    Card& two = CardAt(TwoA);
    Press(two.InitPos);
    ExpectNear(two.MyTransform->EulerAngles(), glm::vec3(0.0f), 0.01f);
    for (glm::vec3 at : {glm::vec3(0.0f, 0.0f, 0.0f), glm::vec3(-5.0f, -2.0f, 0.0f)}) {
        MoveTo(at);
        // Only x and y come from the pointer; z is fixed at PickedZ for as long as the card is
        // held.
        ExpectNear(two.MyTransform->Position(), {at.x, at.y, Card::PickedZ}, 0.01f);
    }
    // There is no slot at this point, so letting go sends the card back to InitPos.
    Release({-5.0f, -2.0f, 0.0f});
    ExpectNear(two.MyTransform->Position(), two.InitPos);
}

// Drops that end with the card back where it rested.
struct PutBackCase {
    const char* Name;
    // The cases are built before any fixture exists, so they hold functions that receive the
    // running test instead of cards or positions.
    std::function<void(DropTest&)> Prepare;  // before the drag
    std::function<glm::vec3(DropTest&)> Target;
};

class DropPutBackTest : public DropTest, public ::testing::WithParamInterface<PutBackCase> {};

TEST_P(DropPutBackTest, TheCardGoesBackAtOnce) {
    Card& two = CardAt(TwoA);
    GetParam().Prepare(*this);
    // The rest state is read after Prepare, since Prepare may move the card: in the ItsOwnSlot
    // case it rests in slot 3 and its place is the hand, not the table.
    const glm::vec3 restPosition = two.MyTransform->Position();
    const glm::vec3 restAngles = two.MyTransform->EulerAngles();
    const CardPlace place = two.ThisCardPlace;
    // Drags made by Prepare leave notices of their own, which would break the check for an empty
    // list below.
    notices.Clear();
    Drag(two, GetParam().Target(*this));

    ExpectPutBack(two, restPosition, restAngles, place);
    EXPECT_TRUE(notices.Only({"UsedFromTable", "PutInHandSlot", "SlotFilled", "SlotEmptied", "Merged", "Destroyed"}).empty());
    // A refused drop is still a release, so the mouse-up is reported once.
    EXPECT_EQ(notices.Count("MouseUp " + Id(two)), 1u);
}

// The last argument turns each case's Name into part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropPutBackTest,
    ::testing::Values(
        PutBackCase{"EmptyTableSpace", [](DropTest&) {}, [](DropTest&) { return glm::vec3(0.0f, -3.0f, 0.0f); }},
        PutBackCase{"AnotherCard", [](DropTest&) {}, [](DropTest& t) { return t.CardAt(Eight).InitPos; }},
        PutBackCase{"TheDeck", [](DropTest&) {}, [](DropTest& t) { return t.Object("Deck").GetTransform().Position(); }},
        PutBackCase{"ALockedSlot", [](DropTest& t) { t.Slot(2).SetIsLocked(true); },
                    [](DropTest& t) { return t.Slot(2).MyTransform->Position(); }},
        PutBackCase{"ASlotHoldingAnotherValue", [](DropTest& t) { t.Drag(t.CardAt(Four), t.Slot(0)); },
                    [](DropTest& t) { return t.Slot(0).MyTransform->Position(); }},
        PutBackCase{"ASlotHoldingALockedEqualCard",
                    [](DropTest& t) {
                        Card& other = t.CardAt(TwoB);
                        t.Drag(other, t.Slot(0));
                        // TwoB has the same value as TwoA, so only the lock prevents a merge. It
                        // is set after the drag because a locked card could not be picked up.
                        other.SetInputLocked(true);
                    },
                    [](DropTest& t) { return t.Slot(0).MyTransform->Position(); }},
        PutBackCase{"ItsOwnSlot", [](DropTest& t) { t.Drag(t.CardAt(TwoA), t.Slot(3)); },
                    [](DropTest& t) { return t.Slot(3).MyTransform->Position(); }}),
    [](const ::testing::TestParamInfo<PutBackCase>& info) { return info.param.Name; });

TEST_F(DropTest, EqualCardsMergeIntoTheSlotCardWhichRisesOneValue) {
    Card& first = CardAt(TwoA);
    Card& second = CardAt(TwoB);
    Drag(first, Slot(0));
    CardLessons lessons;
    Listen(second, lessons);
    // The reference second must not be used once the merge has destroyed the card; this Ref
    // becomes empty instead, which is how the test sees that it is gone.
    engine::Ref<Card> dragged(&second);
    const std::string secondId = Id(second);
    notices.Clear();
    Drag(second, Slot(0));

    // TypeID counts steps, not the printed number: two cards of type 1, the 2s, leave one card of
    // type 2, the 4.
    EXPECT_EQ(first.TypeID, 2);
    EXPECT_EQ(first.ThisCardPlace, CardPlace::InHand);
    EXPECT_EQ(Slot(0).GetCurrentCard(), &first);
    EXPECT_FALSE(dragged) << "the dragged card is gone";
    EXPECT_EQ(notices.Only({"UsedFromTable", "PutInHandSlot", "Merged", "Destroyed"}),
              (std::vector<std::string>{"UsedFromTable " + secondId, "PutInHandSlot " + secondId,
                                        "Merged " + secondId + " " + Id(first), "Destroyed " + secondId}));
    // The shared PutInHandSlot notice goes out for a merge as well, but the card's own events tell
    // the two apart: here only OnMergedTo fires.
    EXPECT_EQ(lessons.MergedTo, 1);
    EXPECT_EQ(lessons.PutInHandSlot, 0);
    // The target pops and settles back to its size.
    Run(0.08f);
    EXPECT_GT(first.MyTransform->LocalScale().x, 1.02f);
    Run(0.2f);
    // After 0.08 + 0.2 = 0.28 seconds the pop must be over and the scale back at 1.
    EXPECT_NEAR(first.MyTransform->LocalScale().x, 1.0f, 1e-4f);
}

TEST_F(DropTest, AHandCardMovesToAnotherEmptySlot) {
    Card& two = CardAt(TwoA);
    Drag(two, Slot(0));
    notices.Clear();
    Drag(two, Slot(2));

    EXPECT_FALSE(Slot(0).GetIsFull());
    EXPECT_EQ(Slot(0).GetCurrentCard(), nullptr);
    EXPECT_EQ(Slot(2).GetCurrentCard(), &two);
    EXPECT_EQ(two.MyHandSlot.Get(), &Slot(2));
    // The old slot is emptied before the new one is filled, so the card is not counted in two
    // slots at once.
    EXPECT_EQ(notices.Only({"SlotEmptied", "PutInHandSlot", "SlotFilled"}),
              (std::vector<std::string>{"SlotEmptied 1", "PutInHandSlot " + Id(two), "SlotFilled"}));
}

TEST_F(DropTest, AHandCardMergesIntoTheCardOfAnotherSlotAndEmptiesItsOwn) {
    Card& first = CardAt(TwoA);
    Card& second = CardAt(TwoB);
    Drag(first, Slot(0));
    Drag(second, Slot(1));
    Drag(second, Slot(0));

    EXPECT_EQ(first.TypeID, 2);
    // The dragged card is destroyed by the merge, so its own slot has to let go of it or would be
    // left with a card that no longer exists.
    EXPECT_FALSE(Slot(1).GetIsFull());
    EXPECT_EQ(Slot(1).GetCurrentCard(), nullptr);
    EXPECT_EQ(Cards::HandSlotManager::Instance->GetCardsInHand(), (std::vector<Card*>{&first}));
}

TEST_F(DropTest, FrozenAndLockedCardsCannotBePicked) {
    Card& frozen = CardAt(FrozenTwo);
    Card& locked = CardAt(Eight);
    locked.SetInputLocked(true);
    // Without this check the test could pass for the wrong reason if the card were dealt without
    // ice.
    ASSERT_GT(frozen.FrozenCount, 0);
    for (Card* card : {&frozen, &locked}) {
        Drag(*card, Slot(0));
        EXPECT_EQ(card->ThisCardPlace, CardPlace::InTable);
        ExpectNear(card->MyTransform->Position(), card->InitPos);
    }
    // No mouse-down was reported for either card, so they were refused when pressed rather than
    // picked up and put back.
    EXPECT_EQ(notices.Count("MouseDown " + Id(frozen)) + notices.Count("MouseDown " + Id(locked)), 0u);
}

TEST_F(DropTest, FilledRowReportsFullOnceEverySlotHoldsACard) {
    // The second 2 goes last and into its own slot, so the hand becomes 2, 4, 8, 2 and no drag
    // merges on the way.
    std::vector<Card*> cards = {&CardAt(TwoA), &CardAt(Four), &CardAt(Eight), &CardAt(TwoB)};
    notices.Clear();
    for (int i = 0; i < 4; ++i) Drag(*cards[i], Slot(i));
    // Every filled slot brings one report, and only the fourth of them is true.
    EXPECT_EQ(notices.Only({"AllSlotsFull"}),
              (std::vector<std::string>{"AllSlotsFull false", "AllSlotsFull false", "AllSlotsFull false", "AllSlotsFull true"}));
    // Nothing else happens: the level goes on, and a merge frees no slot.
    EXPECT_TRUE(Gate().CanInput());
    // The 2 in slot 3 merges into the 2 in slot 0, which leaves slot 3 empty, so the latest report
    // is false again.
    Drag(*cards[3], Slot(0));
    EXPECT_EQ(notices.Only({"AllSlotsFull"}).back(), "AllSlotsFull false");
}

TEST_F(DropTest, ALockedEmptySlotKeepsTheRowFromBeingFull) {
    // The other three slots are all filled, yet the row is not full: a locked slot without a card
    // still counts as empty.
    Slot(3).SetIsLocked(true);
    std::vector<Card*> cards = {&CardAt(TwoA), &CardAt(Four), &CardAt(Eight)};
    for (int i = 0; i < 3; ++i) Drag(*cards[i], Slot(i));
    EXPECT_EQ(notices.Only({"AllSlotsFull"}).back(), "AllSlotsFull false");
}

}  // namespace
}  // namespace game_test
