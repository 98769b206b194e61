/*
 * Checks the slot that holds the player's wild cards and can offer an advertisement for one more
 * when it is empty. Each case starts a level through GameFixture with a chosen stock, acts by
 * pointer, event or direct call, then compares the slot's card list, the count PlayerManager keeps
 * and what the slot shows. OfferShown both answers and asserts, so asking whether the offer is on
 * also tests that its parts agree. Advertisements end when the test answers them through services.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/physics/BoxCollider.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "game/core/GameManager.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::WildCardSlot;
using Core::Events::CoreEvents;

class WildCardSlotTest : public GameFixture {
protected:
    glm::vec3 SlotPosition() { return WildSlot().MyTransform->Position(); }
    // Presses the slot where its wild cards wait and carries the top one to the point.
    void DragWildCardTo(const glm::vec3& to) { Drag(SlotPosition(), to); }
    // The answer is the slot's own flag; the three expectations tie collider, number and
    // background to that flag. They are not fatal, so a mismatch fails the test yet the caller
    // still gets its answer.
    bool OfferShown() {
        WildCardSlot& slot = WildSlot();
        const auto* collider = slot.GetComponent<engine::BoxCollider>();
        const auto* counter = slot.CounterTMP->GetComponent<engine::QuadRenderer>();
        const bool shown = slot.IsRewardedClickEnabled();
        EXPECT_EQ(collider->IsEnabled(), shown);
        // The number is hidden by a tint of zero alpha, not by clearing its text, which is why a
        // case can still read "0" from the label while the offer is on.
        EXPECT_EQ(counter->GetMaterial().Tint.A == 0.0f, shown) << "the number gives way to the offer";
        EXPECT_EQ(slot.CounterBGSpriteRenderer->Sprite.Source,
                  (shown ? slot.CounterRewardedBGSprite : slot.CounterNormalBGSprite).Source);
        return shown;
    }
    int SavedWildCards() {
        // Reads the file rather than the manager, so it proves the count reached the disk. The -1
        // default keeps a missing key apart from a true count of 0; a missing or broken file makes
        // parse throw.
        std::ifstream in(data / "Player.sav");
        return nlohmann::json::parse(in).value("WildCards", -1);
    }

private:
};

TEST_F(WildCardSlotTest, EachWildCardInStockWaitsInvisiblyOnTheSlot) {
    StartAndDeal(0, TableOf({1}), {.WildCards = 3});
    const auto& cards = WildSlot().GetCurrentWildCards();
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& card : cards) {
        EXPECT_EQ(card->TypeID, WildCardSlot::WildCardTypeID);
        EXPECT_EQ(card->ThisCardPlace, CardPlace::WildCardSlot);
        EXPECT_FALSE(card->IsClosed);
        EXPECT_EQ(card->LayerZ, WildCardSlot::SpawnedWildCardLayerZ);
        EXPECT_FALSE(card->MyMeshRenderer->IsEnabled());
        EXPECT_EQ(card->GetTransform().Parent(), nullptr);
        ExpectNear(card->MyTransform->Position(), {SlotPosition().x, SlotPosition().y, Card::LayerZPadding});
    }
    EXPECT_FALSE(OfferShown());
    EXPECT_EQ(WildSlot().CounterTMP->GetText(), "3");
}

TEST_F(WildCardSlotTest, AWildCardDroppedOnAHandCardRaisesItAndIsSpentThenTheOfferComesOn) {
    StartAndDeal(0, TableOf({2, 1}), {.WildCards = 1});
    auto& picture = *WildSlot().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture.Sprite.Source, WildSlot().StockedSprite.Source) << "a stocked slot looks stocked";
    DragToSlot(TableCardAt(TableSpot(0)), 0);
    // The drag is split into press, move and release so the card can be looked at midway; the
    // frame lets the game see the move before the finger lifts.
    Press(SlotPosition());
    Card& wild = *WildSlot().GetCurrentWildCards().front();
    EXPECT_TRUE(wild.MyMeshRenderer->IsEnabled()) << "it shows under the finger";
    world.GetInput().MovePointer(engine::PointerAt(SlotAt(0)));
    Frame();
    Release(SlotAt(0));
    // The hand card was dealt as type 2; the wild card lifts it one step to 3 and is used up.
    EXPECT_EQ(Slot(0).GetCurrentCard()->TypeID, 3);
    EXPECT_TRUE(WildSlot().GetCurrentWildCards().empty());
    EXPECT_EQ(PlayerManager().GetWildCards(), 0);
    EXPECT_EQ(SavedWildCards(), 0);
    EXPECT_TRUE(OfferShown());
    EXPECT_EQ(WildSlot().CounterTMP->GetText(), "0");
    EXPECT_EQ(picture.Sprite.Source, Catalogue().CardTypes[0].CardFrontSprite.Source) << "the empty slot looks empty again";
}

TEST_F(WildCardSlotTest, AWildCardDroppedAnywhereElseGoesBackAndHides) {
    StartAndDeal(0, TableOf({1}), {.WildCards = 1});
    Card& wild = *WildSlot().GetCurrentWildCards().front();
    DragWildCardTo({0.0f, -2.0f, 0.0f});  // empty felt
    EXPECT_FALSE(wild.MyMeshRenderer->IsEnabled());
    ExpectNear(wild.MyTransform->Position(), {SlotPosition().x, SlotPosition().y, Card::LayerZPadding});
    DragWildCardTo(SlotAt(0));  // an empty hand slot
    EXPECT_FALSE(wild.MyMeshRenderer->IsEnabled());
    EXPECT_EQ(wild.ThisCardPlace, CardPlace::WildCardSlot);
    EXPECT_EQ(PlayerManager().GetWildCards(), 1);
}

TEST_F(WildCardSlotTest, AStreakRewardGivesAWildCardAndSwitchesTheOfferOff) {
    StartAndDeal(0, TableOf({1}));
    // A start without a player argument has no wild cards, so the offer is on first and the last
    // check sees a real change.
    ASSERT_TRUE(OfferShown());
    Cards::Events::ComboManagerEvents::AddWildCard.Invoke();
    EXPECT_EQ(PlayerManager().GetWildCards(), 1);
    EXPECT_EQ(WildSlot().GetCurrentWildCards().size(), 1u);
    EXPECT_FALSE(OfferShown());
}

TEST_F(WildCardSlotTest, TheOfferPlaysAnAdvertisementThatGivesOneWildCard) {
    StartAndDeal(0, TableOf({1}));
    Tap(SlotPosition());
    EXPECT_EQ(services->AdRequests, std::vector<std::string>{"AddWildCard"});
    EXPECT_FALSE(CanInput());
    // The second tap comes while input is locked by the first request, so the list must stay at
    // one entry.
    Tap(SlotPosition());
    EXPECT_EQ(services->AdRequests.size(), 1u) << "one request while the first runs";
    ASSERT_TRUE(services->AnswerNextAd(false));
    EXPECT_TRUE(CanInput());
    EXPECT_EQ(PlayerManager().GetWildCards(), 0);
    EXPECT_TRUE(OfferShown());

    Tap(SlotPosition());
    ASSERT_TRUE(services->AnswerNextAd(true));
    EXPECT_TRUE(CanInput());
    EXPECT_EQ(PlayerManager().GetWildCards(), 1);
    EXPECT_EQ(WildSlot().GetCurrentWildCards().size(), 1u);
    EXPECT_FALSE(OfferShown());
}

TEST_F(WildCardSlotTest, TheOfferWaitsForAnAdvertisementToBeAvailable) {
    services->SetRewardedAdAvailable(false);
    StartAndDeal(0, TableOf({1}));
    EXPECT_FALSE(OfferShown());
    services->SetRewardedAdAvailable(true);
    // No frame runs in between, so the slot must react to the news itself.
    EXPECT_TRUE(OfferShown());
}

TEST_F(WildCardSlotTest, AWildCardEarnedWhileTheSlotIsOutOfPlayBringsItBack) {
    StartAndDeal(0, TableOf({1}));
    WildSlot().Disable();
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(WildSlot().GetComponent<engine::SpriteRenderer>()->IsEnabled());
    // The card goes in through the manager, so the slot has to hear of it, come back into play and
    // leave the new card open to input.
    PlayerManager().AddWildCard(1);
    EXPECT_FALSE(WildSlot().IsDisabled());
    EXPECT_TRUE(WildSlot().GetComponent<engine::SpriteRenderer>()->IsEnabled());
    ASSERT_EQ(WildSlot().GetCurrentWildCards().size(), 1u);
    EXPECT_FALSE(WildSlot().GetCurrentWildCards().front()->GetIsInputLocked());
}

// The first lesson plays with no wild card, no discard and an empty deck while advertisements are
// to be had, and still nothing offers one.
TEST_F(WildCardSlotTest, TheTutorialSceneShowsNoOfferAndPlaysNoAdvertisement) {
    PlayerStart player;
    player.Discards = 0;
    Start(0, TableOf({1}), player, 1, Core::GameManager::InTutorialSceneName);
    ASSERT_TRUE(RunUntil([&] { return CanInput(); }, 5.0f)) << "the first lesson is up";
    ASSERT_EQ(PlayerManager().GetWildCards(), 0);
    ASSERT_EQ(PlayerManager().GetDiscards(), 0);
    ASSERT_TRUE(Deck().GetClosedCardsInDeck().empty());
    // Turning availability off and on sends the slot through the change that switches the offer on
    // in an ordinary level.
    services->SetRewardedAdAvailable(false);
    services->SetRewardedAdAvailable(true);
    Frame();
    EXPECT_FALSE(OfferShown());
    EXPECT_FALSE(Discard().IsRewardedClickEnabled());
    EXPECT_FALSE(Deck().IsRewardedButtonActive());
    Tap(SlotPosition());
    WildSlot().OnPointerDown();  // even a press that reached the slot
    Tap(Discard().GetTransform().Position());
    TapDeck();
    EXPECT_TRUE(services->AdRequests.empty());
    // An advertisement under way would have locked input, as the offer's own test shows.
    EXPECT_TRUE(CanInput());
}

}  // namespace
}  // namespace game_test
