/*
 * Checks how cards turn between open and closed: flips over several frames, instant turns, the
 * flight of a deck card to its spot, and the different manners of wild cards. IsClosed, InitRot
 * and the notices change inside the call, while the transform follows over the next frames, so the
 * tests check the first at once and the pose after running the clock. The helpers that make a card
 * clear the notices last, which leaves each test with those of its own calls.
 */
#include <algorithm>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/components/CardOpenClose.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

namespace CardComponents = Cards::CardComponents;

class CardOpenCloseTest : public NoSceneFixture {
protected:
    // A face-down card resting at the position with the face-up angles given.
    Card& ClosedCardAt(const glm::vec3& position, const glm::vec3& faceUpRot,
                       const char* templatePath = content::CardTemplates::Card) {
        // The face-up angles go into both the transform and InitRot before the close, which turns
        // them face down: a tilt of (0, 0, -12) becomes (0, 180, 12). Only then is the pose
        // recorded, so the card rests closed.
        Card& card = MakeCard(templatePath);
        card.SetCardType(4);
        card.MyTransform->SetPosition(position);
        card.MyTransform->SetEulerAngles(faceUpRot);
        card.InitRot = faceUpRot;
        card.CloseCardNoRotation();
        card.SetCurrentAsInitTrans();
        notices.Clear();
        return card;
    }
    // A played effect shows up as one more AudioSource in the world, so the difference between two
    // readings is the number of sounds started in between.
    size_t SoundsPlayed() const { return world.FindObjectsOfType<engine::AudioSource>().size() - musicSources; }
    void SetUp() override {
        NoSceneFixture::SetUp();
        // Has to come after the base set-up, which starts the managers, so that sources already
        // there are not taken for effects.
        musicSources = world.FindObjectsOfType<engine::AudioSource>().size();
    }

    size_t musicSources = 0;
};

TEST_F(CardOpenCloseTest, OpensMirroringTheTiltAndClosesBackToTheSameAngles) {
    Card& card = ClosedCardAt({0, 0, -0.3f}, {0, 0, -12});
    ExpectNear(card.InitRot, {0, 180, 12});
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 180, 12})));

    card.OpenCard();
    EXPECT_FALSE(card.IsClosed);
    // The resting angles are those of the finished flip before a single frame has run; the
    // transform gets there only after the animation.
    ExpectNear(card.InitRot, {0, 0, -12});
    EXPECT_EQ(notices.Lines(), (std::vector<std::string>{"Opened " + std::to_string(card.InstanceID)}));
    Run(CardComponents::CardOpenClose::CardOpenCloseAnimDuration);
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 0, -12})));

    card.CloseCard();
    EXPECT_TRUE(card.IsClosed);
    ExpectNear(card.InitRot, {0, 180, 12});
    Run(CardComponents::CardOpenClose::CardOpenCloseAnimDuration);
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 180, 12})));
}

TEST_F(CardOpenCloseTest, AFlipStartedBeforeTheLastOneTurnedShowsTheRightSide) {
    Card& card = OpenCardAt(3, {0, 0}, 1);
    card.CloseCard();
    card.OpenCard();  // in the same frame, as a cover removed during the deal's end does
    Run(0.2f);
    EXPECT_FALSE(card.IsClosed);
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 0, 0})));

    card.CloseCard();
    // Four frames are about 0.067 s, so the card is caught between its two sides. A flip that
    // added a fixed half turn to that angle would end askew.
    for (int i = 0; i < 4; ++i) Frame();
    card.OpenCard();  // halfway through the turn
    Run(0.2f);
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 0, 0})));
}

TEST_F(CardOpenCloseTest, OpeningLiftsTheCardOneUnitWhileItTurnsThenSettles) {
    const glm::vec3 rest{1, 2, -0.6f};
    Card& card = ClosedCardAt(rest, {0, 0, 0});
    const size_t soundsBefore = SoundsPlayed();
    card.OpenCard();
    EXPECT_EQ(SoundsPlayed(), soundsBefore + 1);
    float nearest = rest.z;
    // Twelve frames make 0.2 s, enough for the whole flip. The lift goes towards negative z, so
    // the smallest z is its peak: from -0.6 to about -1.6. The tolerance allows for frames that
    // fall beside the exact peak.
    for (int i = 0; i < 12; ++i) {
        Frame();
        nearest = std::min(nearest, card.MyTransform->Position().z);
    }
    EXPECT_NEAR(nearest, rest.z - 1.0f, 0.1f);
    ExpectNear(card.MyTransform->Position(), rest);
}

TEST_F(CardOpenCloseTest, OpeningAnOpenCardOrClosingAClosedOneDoesNothing) {
    Card& card = ClosedCardAt({0, 0, -0.3f}, {0, 0, 5});
    card.CloseCard();
    card.CloseCardNoRotation();
    card.CloseDeckCard();
    EXPECT_TRUE(notices.Lines().empty());
    card.OpenCardNoRotationForCreating();
    // Drops anything raised by the opening above, so that the empty list below speaks for the two
    // refused calls.
    notices.Clear();
    const size_t soundsBefore = SoundsPlayed();
    const glm::quat before = card.MyTransform->Rotation();
    card.OpenCard();
    // The target and layer differ from where the card lies, so a call that was not refused would
    // show as a move.
    card.OpenDeckCard({5, 5, 0}, 2);
    Run(0.2f);
    EXPECT_TRUE(notices.Lines().empty());
    EXPECT_EQ(SoundsPlayed(), soundsBefore);
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), before));
    ExpectNear(card.MyTransform->Position(), {0, 0, -0.3f});
}

TEST_F(CardOpenCloseTest, TurnsAtOnceWithoutRotationAndTheDeckCloseKeepsTheLook) {
    Card& card = ClosedCardAt({0, 0, -0.3f}, {0, 0, 20});
    card.OpenCardNoRotationForCreating();
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 0, 20})));
    // Compared as rotations because different angles can mean the same turn, for instance 360
    // about y instead of 0.
    EXPECT_TRUE(SameRotation(engine::QuatFromEuler(card.InitRot), engine::QuatFromEuler({0, 0, 20})));
    card.CloseDeckCard();
    EXPECT_TRUE(card.IsClosed);
    EXPECT_TRUE(SameRotation(engine::QuatFromEuler(card.InitRot), engine::QuatFromEuler({0, 0, 20})));
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 0, 20})));
}

TEST_F(CardOpenCloseTest, ADeckCardFliesOverTheMidpointOntoTheSpotAtItsLayer) {
    const glm::vec3 spot{0, -5, -0.3f};
    const glm::vec3 start{-4, -5, -0.3f};
    Card& card = ClosedCardAt(start, {0, 0, 0});
    card.OpenDeckCard(spot, -5);
    EXPECT_EQ(notices.Lines(), (std::vector<std::string>{"DeckStarted", "Opened " + std::to_string(card.InstanceID)}));
    float nearest = start.z;
    float xWhenNearest = start.x;
    // After eight frames, about 0.133 s, the flight must still be under way; the short run that
    // follows must finish it. Together they bound its length from both sides.
    for (int i = 0; i < 8; ++i) {
        Frame();
        EXPECT_EQ(notices.Count("DeckCompleted"), 0u);
        const glm::vec3 p = card.MyTransform->Position();
        if (p.z < nearest) {
            nearest = p.z;
            xWhenNearest = p.x;
        }
    }
    EXPECT_NEAR(nearest, start.z - 1.0f, 0.1f);
    // The way from x -4 to 0 has its middle at -2, and there the card must be nearest, at z about
    // -1.3. The wide tolerance is for the distance covered between two frames.
    EXPECT_NEAR(xWhenNearest, -2.0f, 0.4f);
    Run(0.05f);
    EXPECT_EQ(notices.Count("DeckCompleted"), 1u);
    EXPECT_EQ(card.LayerZ, -5);
    // The final depth comes from the layer passed in, not from the z of the spot; that resting
    // place also becomes InitPos.
    ExpectNear(card.MyTransform->Position(), {0, -5, -5 * Card::LayerZPadding});
    ExpectNear(card.InitPos, card.MyTransform->Position());
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 0, 0})));
}

TEST_F(CardOpenCloseTest, ReturnPutsAMovedCardBackIntoItsRecordedPose) {
    Card& card = OpenCardAt(3, {2, 1}, 2);
    card.MyTransform->SetEulerAngles({0, 0, 15});
    // Recorded again because the tilt was set after the card was created. The return further down
    // takes effect at once, with no frame run.
    card.SetCurrentAsInitTrans();
    const glm::vec3 pose = card.MyTransform->Position();
    card.MyTransform->SetPosition({-3, 7, Card::PickedZ});
    card.MyTransform->SetEulerAngles(Card::PickedEulRot);
    card.ReturnBackToInit();
    ExpectNear(card.MyTransform->Position(), pose);
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), engine::QuatFromEuler({0, 0, 15})));
}

class WildCardOpenCloseTest : public CardOpenCloseTest {
protected:
    Card& WildCardAt(const glm::vec3& position, CardPlace place) {
        Card& card = MakeCard(content::CardTemplates::WildCard);
        // The position must be set before the card is created: InitPos takes x and y from it, and
        // z from the layer. At (4, -8, 0) on layer 1 it becomes (4, -8, LayerZPadding).
        card.MyTransform->SetPosition(position);
        card.CreateSpecificCard(Cards::CardList::WildCardID, place, false, 1);
        notices.Clear();
        return card;
    }
};

TEST_F(WildCardOpenCloseTest, AWildCardInTheSlotWaitsInvisiblyAndReturnsThereInvisibly) {
    Card& card = WildCardAt({4, -8, 0}, CardPlace::WildCardSlot);
    EXPECT_EQ(card.TypeID, Cards::CardList::WildCardID);
    EXPECT_FALSE(card.IsClosed);
    EXPECT_FALSE(card.MyMeshRenderer->IsEnabled());
    ExpectNear(card.InitPos, {4, -8, Card::LayerZPadding});

    card.Show();  // picked up
    card.MyTransform->SetPosition({0, 0, Card::PickedZ});
    card.ReturnBackToInit();
    ExpectNear(card.MyTransform->Position(), card.InitPos);
    EXPECT_FALSE(card.MyMeshRenderer->IsEnabled());

    card.Show();
    // Once merged, the card no longer counts as waiting in the slot, so the same return must leave
    // it visible.
    card.SetMerged();
    card.ReturnBackToInit();
    EXPECT_TRUE(card.MyMeshRenderer->IsEnabled());
}

TEST_F(WildCardOpenCloseTest, NeverTurnsOverAndAnUncoveredOneGoesToTheDeck) {
    Card& card = WildCardAt({0, 0, 0}, CardPlace::InTable);
    const glm::quat faceUp = card.MyTransform->Rotation();
    card.CloseCard();
    EXPECT_TRUE(card.IsClosed);
    card.OpenCard();
    EXPECT_FALSE(card.IsClosed);
    Run(0.2f);
    // Only the state and the notices went through the close and the opening; a wild card that is
    // not merged keeps its face up in both.
    EXPECT_TRUE(SameRotation(card.MyTransform->Rotation(), faceUp));
    const std::string id = std::to_string(card.InstanceID);
    EXPECT_EQ(notices.Lines(), (std::vector<std::string>{"Closed " + id, "Opened " + id, "WildCardOpened " + id}));
}

TEST_F(WildCardOpenCloseTest, ClosesOnlyOnTheTableOrInTheDeckUnlessMergedInto) {
    Card& inSlot = WildCardAt({0, 0, 0}, CardPlace::WildCardSlot);
    inSlot.CloseCard();
    EXPECT_FALSE(inSlot.IsClosed);

    Card& merged = WildCardAt({0, 0, 0}, CardPlace::InHand);
    // Merging lifts both limits: the card may close although it lies in a hand slot, and it really
    // turns its back, unlike the wild card in the test before.
    merged.SetMerged();
    merged.CloseCardNoRotation();
    EXPECT_TRUE(merged.IsClosed);
    ExpectNear(merged.InitRot, {0, 180, 0});
    Run(0.2f);
    EXPECT_TRUE(SameRotation(merged.MyTransform->Rotation(), engine::QuatFromEuler({0, 180, 0})));
}

TEST_F(WildCardOpenCloseTest, ADeckWildCardSlidesStraightToTheSpot) {
    Card& card = WildCardAt({-4, -5, -0.3f}, CardPlace::InDeck);
    // Closed first because opening a deck card that is already open does nothing. The close turns
    // no wild card, so the face stays up.
    card.CloseCard();
    notices.Clear();
    card.OpenDeckCard({0, -5, -0.3f}, -4);
    EXPECT_EQ(notices.Lines(), (std::vector<std::string>{"DeckStarted", "Opened " + std::to_string(card.InstanceID)}));
    for (int i = 0; i < 8; ++i) {
        Frame();
        // No lift on the way, unlike an ordinary deck card; the depth of its layer is reached by
        // the end of the slide.
        EXPECT_NEAR(card.MyTransform->Position().z, -0.3f, 1e-5f);
    }
    Run(0.05f);
    EXPECT_EQ(notices.Count("DeckCompleted"), 1u);
    ExpectNear(card.MyTransform->Position(), {0, -5, -4 * Card::LayerZPadding});
}

}  // namespace
}  // namespace game_test
