#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/cards/CardTemplates.h"
#include "game/cards/LevelManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadRenderer.h"
#include "game/cards/components/CardOpenClose.h"
#include "game/cards/components/CardToCoinConverter.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "tests/CaseName.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Cards::DeckManager;
using Cards::Events::CardEvents;
using Cards::Events::DeckManagerEvents;
using Core::Events::CoreEvents;

// Where a card of the row lies along the deck's x: its left and right edges, and its depth.
struct RowSpan {
    float Left;
    float Right;
    float Z;
};

RowSpan SpanOf(const Card& card) {
    const glm::vec3 at = card.MyTransform->LocalPosition();
    const float half = card.MyMeshRenderer->Width * card.MyTransform->LocalScale().x / 2;
    return {at.x - half, at.x + half, at.z};
}

// How much of the card shows past the cards in front of it; a card at the same depth may be
// drawn either way, so it counts as in front.
float VisibleWidth(const std::vector<Card*>& row, const Card& card) {
    const RowSpan own = SpanOf(card);
    std::vector<std::pair<float, float>> covers;
    for (const Card* other : row) {
        if (other == &card) continue;
        const RowSpan span = SpanOf(*other);
        if (span.Z <= own.Z + 1e-5f) covers.emplace_back(std::max(span.Left, own.Left), std::min(span.Right, own.Right));
    }
    std::sort(covers.begin(), covers.end());
    float visible = 0.0f;
    float from = own.Left;
    for (const auto& [left, right] : covers) {
        if (right <= left) continue;
        if (left > from) visible += left - from;
        from = std::max(from, right);
    }
    return visible + std::max(0.0f, own.Right - from);
}

class DeckManagerTest : public GameFixture {
protected:
    void ListenToDeck() {
        OnEach(DeckManagerEvents::OnDeckTopCardRefreshed, [this](Card* card) { refreshed.push_back(card); });
    }
    // A tap on the deck; true when it opened a card.
    bool TapOpens() {
        const size_t before = notices.Count("DeckOpened");
        TapDeck();
        return notices.Count("DeckOpened") > before;
    }
    std::vector<Card*> ClosedRow() {
        std::vector<Card*> row;
        for (const auto& card : Deck().GetClosedCardsInDeck()) row.push_back(card.Get());
        return row;
    }
    // The closed row reads as a row: its cards, drawn alike and smaller than on the table, lie
    // left to right in row order within DeckWidth, each nearer than the one before it and
    // showing a strip of at least MinStripWidth (up to RowCardsSideBySide cards), clear of the
    // open card's spot.
    void ExpectRowLaidOut() {
        const std::vector<Card*> row = ClosedRow();
        ASSERT_FALSE(row.empty());
        const float rowScale = row.front()->MyTransform->LocalScale().x;
        EXPECT_LT(rowScale, 1.0f);
        const float fullHalfWidth = row.front()->MyMeshRenderer->Width / 2;
        const float openSpotLeft = Deck().GetTransform().InverseTransformPoint(Deck().GetDeckOpenCardPos()).x - fullHalfWidth;
        for (size_t i = 0; i < row.size(); ++i) {
            SCOPED_TRACE("row card " + std::to_string(i));
            const RowSpan span = SpanOf(*row[i]);
            ExpectNear(row[i]->MyTransform->LocalScale(), glm::vec3(rowScale));
            EXPECT_GE(span.Left, -1e-4f);
            EXPECT_LE(span.Right, DeckManager::DeckWidth + 1e-4f);
            EXPECT_LT(span.Right, openSpotLeft);
            EXPECT_LE(span.Z, DeckManager::RowDepth + 1e-5f);
            EXPECT_GE(span.Z, DeckManager::RowDepth - DeckManager::RowDepthSpan - 1e-5f);
            if (i > 0) {
                EXPECT_GT(span.Left, SpanOf(*row[i - 1]).Left) << "left to right";
                EXPECT_LT(span.Z, SpanOf(*row[i - 1]).Z) << "in front of the card before it";
            }
            if (row.size() <= static_cast<size_t>(DeckManager::RowCardsSideBySide)) {
                EXPECT_GE(VisibleWidth(row, *row[i]), DeckManager::MinStripWidth - 1e-4f);
            }
        }
    }
    bool InTable(const Card& card) {
        for (const auto& c : Cards::CardManager::Instance->CardsInTable)
            if (c == &card) return true;
        return false;
    }

    std::vector<Card*> refreshed;
};

// --- the row

struct RowCase {
    std::string Name;
    int DeckSize;
};

class DeckRowGeometry : public DeckManagerTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(DeckRowGeometry, FillsTheDeckWidthFromTheFirstCardsLeftEdgeToTheLastCardsRightEdge) {
    const int n = GetParam().DeckSize;
    Start(n, TableOf({1}));
    Run(0.1f + 0.05f * static_cast<float>(n) + 1.0f);  // the build-up has ended; the deal has not
    const std::vector<Card*> row = ClosedRow();
    ASSERT_EQ(row.size(), static_cast<size_t>(n));
    ExpectRowLaidOut();
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        ExpectNear(row[i]->InitPos, row[i]->MyTransform->Position());
        EXPECT_EQ(row[i]->LayerZ, i - 5);
        EXPECT_TRUE(row[i]->IsClosed);
        EXPECT_EQ(row[i]->ThisCardPlace, CardPlace::InDeck);
    }
    EXPECT_NEAR(SpanOf(*row.front()).Left, 0.0f, 1e-4f);
    EXPECT_NEAR(SpanOf(*row.back()).Right, DeckManager::DeckWidth, 1e-4f);
    EXPECT_EQ(Deck().GetOpenedCardsInDeck().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, DeckRowGeometry,
                         ::testing::Values(RowCase{"one card", 1}, RowCase{"two cards", 2}, RowCase{"seven cards", 7},
                                           RowCase{"ten cards", 10}, RowCase{"the largest shipped deck", 15}),
                         ByCaseName{});

// The card leaves the row small and reaches the open spot at full size, and the row stays as it was.
TEST_F(DeckManagerTest, AnOpeningCardGrowsToFullSizeOnItsFlightToTheSpot) {
    StartAndDeal(6, {{5, {-7.0f, 12.0f}}});
    const float rowScale = ClosedRow().front()->MyTransform->LocalScale().x;
    ASSERT_TRUE(TapOpens());
    Card& opening = *Deck().GetCurrentOpenCard();
    Run(Cards::CardComponents::CardOpenClose::OpenDeckCardAnimDuration / 2);
    const float halfway = opening.MyTransform->LocalScale().x;
    EXPECT_GT(halfway, rowScale);
    EXPECT_LT(halfway, 1.0f);
    Run(Cards::CardComponents::CardOpenClose::OpenDeckCardAnimDuration);
    ExpectNear(opening.MyTransform->LocalScale(), glm::vec3(1.0f));
    const glm::vec3 spot = Deck().GetDeckOpenCardPos();
    EXPECT_NEAR(opening.MyTransform->Position().x, spot.x, 1e-3f);
    EXPECT_NEAR(opening.MyTransform->Position().y, spot.y, 1e-3f);
    ExpectRowLaidOut();
}

TEST_F(DeckManagerTest, TheTopCardOpensOntoTheSpotWhenTheDealEnds) {
    ListenToDeck();
    Start(3, TableOf({1}));
    Run(DealOf(1) - 0.1f);
    EXPECT_EQ(notices.Count("DeckOpened"), 0u);
    Card* top = Deck().GetClosedCardsInDeck().back().Get();
    Run(0.3f);
    EXPECT_EQ(notices.Count("DeckOpened"), 1u);
    ASSERT_EQ(Deck().GetCurrentOpenCard(), top);
    EXPECT_EQ(refreshed, std::vector<Card*>{top});
    EXPECT_FALSE(top->IsClosed);
    EXPECT_EQ(top->LayerZ, DeckManager::BottomLayerZ);
    const glm::vec3 spot = Deck().GetDeckOpenCardPos();
    ExpectNear(top->MyTransform->Position(), {spot.x, spot.y, DeckManager::BottomLayerZ * Card::LayerZPadding});
    EXPECT_EQ(Deck().GetClosedCardsInDeck().size(), 2u);
}

TEST_F(DeckManagerTest, SizeBelowZeroBuildsNoDeckWithALogLine) {
    ListenToDeck();
    Start(-3, TableOf({1}));
    Run(DealOf(1) + 0.2f);
    EXPECT_TRUE(Deck().GetCardsInDeck().empty());
    EXPECT_EQ(notices.Count("DeckOpened"), 0u);
    Deck().SetDeckSize(-3);
    EXPECT_EQ(Deck().GetDeckSize(), 0);
    EXPECT_TRUE(log.Contains("-3 cards was asked for; the level has no deck"));
}

// A deck far longer than the deal is still flying in when the deal ends: its first card waits.
TEST_F(DeckManagerTest, SizeAboveSixtyIsCappedWithALogLineAndItsFirstCardWaitsForTheLongBuildUp) {
    ListenToDeck();
    Start(75, TableOf({1}));
    Run(DealOf(1) + 0.2f);
    EXPECT_TRUE(log.Contains("75 cards was asked for; it holds 60"));
    EXPECT_EQ(Deck().GetCardsInDeck().size(), 60u);
    EXPECT_EQ(notices.Count("DeckOpened"), 0u) << "the row is still flying in";
    EXPECT_FALSE(TapOpens());
    Run(0.05f + 60 * 0.05f + 1.0f - DealOf(1));
    EXPECT_EQ(notices.Count("DeckOpened"), 1u);
}

// --- taps

TEST_F(DeckManagerTest, TapsAreRefusedDuringTheDealWhileACardOpensAndWhileInputIsClosed) {
    ListenToDeck();
    Start(6, TableOf({1}));
    Run(1.6f);
    EXPECT_FALSE(TapOpens()) << "during the deal";
    Run(DealOf(1) + 0.2f - world.Time());
    ASSERT_EQ(notices.Count("DeckOpened"), 1u);

    EXPECT_TRUE(TapOpens());
    EXPECT_FALSE(TapOpens()) << "while the card opens";
    Run(0.2f);
    EXPECT_TRUE(TapOpens());
    Run(0.2f);

    CoreEvents::OnInGameRewardedADStarted.Invoke();
    EXPECT_FALSE(TapOpens()) << "while input is closed";
    CoreEvents::OnInGameRewardedADFinished.Invoke();
    EXPECT_TRUE(TapOpens());
}

// --- the open pile

TEST_F(DeckManagerTest, OnlyTheNewestOpenCardPlaysAndUsingItBringsTheOneBelowBack) {
    ListenToDeck();
    StartAndDeal(3, TableOf({1}));
    Card& first = *Deck().GetCurrentOpenCard();
    ASSERT_TRUE(TapOpens());
    Run(0.2f);
    Card& second = *Deck().GetCurrentOpenCard();
    ASSERT_NE(&second, &first);
    EXPECT_TRUE(first.IsClosed) << "the older card can no longer be picked";
    EXPECT_NEAR(first.InitRot.y, 0.0f, 1e-3f) << "but still lies face up";
    EXPECT_EQ(second.LayerZ, first.LayerZ + 1);
    ExpectNear(second.MyTransform->Position(), {Deck().GetDeckOpenCardPos().x, Deck().GetDeckOpenCardPos().y,
                                                (first.LayerZ + 1) * Card::LayerZPadding});

    DragToSlot(second, 0);
    EXPECT_EQ(second.ThisCardPlace, CardPlace::InHand);
    EXPECT_FALSE(first.IsClosed);
    EXPECT_EQ(Deck().GetCurrentOpenCard(), &first);
    EXPECT_EQ(refreshed.back(), &first);
    EXPECT_EQ(notices.Count("DeckOpened"), 2u);

    // With the pile empty the last closed card turns up by itself.
    Card& last = *Deck().GetClosedCardsInDeck().back();
    DragToSlot(first, 1);
    EXPECT_EQ(notices.Count("DeckOpened"), 3u);
    EXPECT_EQ(Deck().GetCurrentOpenCard(), &last);
    EXPECT_TRUE(Deck().GetClosedCardsInDeck().empty());
}

// --- the lessons' operations

TEST_F(DeckManagerTest, AnEmptiedDeckTakesASpecificCardThatTurnsUpWhenItHasArrived) {
    ListenToDeck();
    StartAndDeal(3, TableOf({1}));
    std::vector<engine::Ref<Card>> before = Deck().GetCardsInDeck();
    Deck().EmptyDeck();
    Frame();
    for (const auto& card : before) EXPECT_FALSE(card) << "every deck card is gone";
    EXPECT_EQ(Deck().GetCurrentOpenCard(), nullptr);

    Card* card = Deck().AddSpecificCardToDeck(6);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->TypeID, 6);
    EXPECT_TRUE(card->IsClosed);
    EXPECT_EQ(card->ThisCardPlace, CardPlace::InDeck);
    EXPECT_FALSE(TapOpens()) << "while it flies into the row";
    Run(DeckManager::ArrangeDuration);
    EXPECT_EQ(Deck().GetCurrentOpenCard(), card) << "the empty pile takes it at once";
    EXPECT_EQ(notices.Count("DeckOpened"), 2u);
}

TEST_F(DeckManagerTest, ADisabledDeckHidesAndLocksItsCardsAndIgnoresTapsUntilEnabled) {
    ListenToDeck();
    StartAndDeal(3, TableOf({1}));
    Deck().Disable();
    for (const auto& card : Deck().GetCardsInDeck()) {
        EXPECT_FALSE(card->MyMeshRenderer->IsEnabled());
        EXPECT_TRUE(card->GetIsInputLocked());
    }
    EXPECT_FALSE(TapOpens());
    Deck().Enable();
    for (const auto& card : Deck().GetCardsInDeck()) {
        EXPECT_TRUE(card->MyMeshRenderer->IsEnabled());
        EXPECT_FALSE(card->GetIsInputLocked());
    }
    EXPECT_TRUE(TapOpens());
}

// --- wild cards from the table

struct WildCardJoin {
    int DeckSize;
    size_t RowIndex;  // where the wild card lands in the closed row
};

class DeckWildCardJoin : public DeckManagerTest, public ::testing::WithParamInterface<WildCardJoin> {};

TEST_P(DeckWildCardJoin, AnUncoveredWildCardFliesIntoTheRowAndLeavesTheTableWhenItArrives) {
    ListenToDeck();
    // The wild card lies under a 2; a third card keeps the table from emptying.
    const glm::vec2 wildAt{0.0f, 6.0f};
    StartAndDeal(GetParam().DeckSize, {{13, wildAt, 0, true}, {1, {0.0f, 6.5f}, 1}, {4, {-7.0f, 11.0f}}});
    Card& wild = TableCardAt(wildAt);
    ASSERT_TRUE(wild.IsClosed);
    std::vector<Card*> row = ClosedRow();
    row.insert(row.begin() + static_cast<long>(GetParam().RowIndex), &wild);

    DragToSlot(TableCardAt({0.0f, 6.5f}), 0);
    EXPECT_EQ(ClosedRow(), row);
    EXPECT_EQ(wild.ThisCardPlace, CardPlace::InTable) << "still on its way";
    EXPECT_TRUE(InTable(wild));
    EXPECT_EQ(notices.Count("UsedFromTable"), 1u);
    EXPECT_FALSE(TapOpens()) << "while the row is arranged";

    Run(1.0f);
    EXPECT_EQ(wild.ThisCardPlace, CardPlace::InDeck);
    EXPECT_FALSE(InTable(wild));
    EXPECT_EQ(notices.Count("UsedFromTable"), 2u);
    EXPECT_EQ(wild.GetTransform().Parent(), &Deck().GetTransform());
    EXPECT_TRUE(wild.IsClosed);
    EXPECT_EQ(wild.LayerZ, static_cast<int>(GetParam().RowIndex) - 5);
    EXPECT_GT(std::abs(glm::dot(wild.MyTransform->Rotation(), glm::quat(1, 0, 0, 0))), 0.9999f) << "it lies straight";
    ExpectRowLaidOut();
    // The next tap opens the top of the row: the wild card only when it joined at the end.
    ASSERT_TRUE(TapOpens());
    EXPECT_EQ(Deck().GetCurrentOpenCard(), row.back());
}

INSTANTIATE_TEST_SUITE_P(Rows, DeckWildCardJoin,
                         ::testing::Values(WildCardJoin{5, 3},   // four closed cards: it becomes the fourth of five
                                           WildCardJoin{3, 2}),  // two closed cards: it joins at the end
                         [](const auto& info) { return "Deck" + std::to_string(info.param.DeckSize); });

// The open deck card is played while a wild card flies into the row: the next card turns up
// once the row has settled, lands on the spot at full size, and the row stays whole.
TEST_F(DeckManagerTest, PlayingTheOpenCardWhileAWildCardFliesInOpensTheNextOnceTheRowHasSettled) {
    const glm::vec2 wildAt{0.0f, 6.0f};
    StartAndDeal(3, {{13, wildAt, 0, true}, {1, {0.0f, 6.5f}, 1}, {4, {-7.0f, 11.0f}}});
    Card& wild = TableCardAt(wildAt);
    Card* open = Deck().GetCurrentOpenCard();
    ASSERT_NE(open, nullptr);
    DragToSlot(TableCardAt({0.0f, 6.5f}), 0);
    DragToSlot(*open, 1);
    Run(DeckManager::ArrangeDuration + 0.5f);

    EXPECT_EQ(wild.ThisCardPlace, CardPlace::InDeck);
    ASSERT_EQ(Deck().GetOpenedCardsInDeck().size(), 1u);
    Card& next = *Deck().GetCurrentOpenCard();
    EXPECT_EQ(&next, &wild) << "the top of the row";
    EXPECT_FALSE(next.IsClosed);
    const glm::vec3 spot = Deck().GetDeckOpenCardPos();
    EXPECT_NEAR(next.MyTransform->Position().x, spot.x, 1e-3f);
    EXPECT_NEAR(next.MyTransform->Position().y, spot.y, 1e-3f);
    ExpectNear(next.MyTransform->LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(ClosedRow().size(), 2u);
    ExpectRowLaidOut();
    EXPECT_TRUE(TapOpens());
}

// A wild card from high on the table takes the row's depth, behind the deck's collider, so
// taps anywhere on the row still open the deck's cards one after another.
TEST_F(DeckManagerTest, AWildCardFromHighOnTheTableLiesInTheRowAndTapsOnItOpenTheDeck) {
    const glm::vec2 wildAt{0.0f, 6.0f};
    StartAndDeal(3, {{13, wildAt, 4, true}, {1, {0.0f, 6.5f}, 5}, {4, {-7.0f, 11.0f}}});
    Card& wild = TableCardAt(wildAt);
    DragToSlot(TableCardAt({0.0f, 6.5f}), 0);
    Run(DeckManager::ArrangeDuration);
    ASSERT_EQ(wild.ThisCardPlace, CardPlace::InDeck);
    ExpectRowLaidOut();

    std::vector<glm::vec3> places;
    for (Card* card : ClosedRow()) places.push_back(card->MyTransform->Position());
    ASSERT_EQ(places.size(), 3u);
    // The top card opens first, so the taps go from the top of the row to its bottom.
    for (auto at = places.rbegin(); at != places.rend(); ++at) {
        SCOPED_TRACE("a tap at x " + std::to_string(at->x));
        const size_t before = notices.Count("DeckOpened");
        Tap(*at);
        EXPECT_EQ(notices.Count("DeckOpened"), before + 1);
        Run(0.3f);
    }
}

// Two wild cards under a 2, one on the other: the lower one is uncovered when the upper one
// arrives in the row, and the row is laid out again while the deck has no open card.
TEST_F(DeckManagerTest, AWildCardUncoveredByAnotherOnesArrivalJoinsTheRowAndTheDeckOpensItsTopCard) {
    const glm::vec2 lowerAt{0.0f, 6.0f};
    const glm::vec2 upperAt{0.0f, 6.5f};
    const glm::vec2 twoAt{0.0f, 7.0f};
    StartAndDeal(1, {{13, lowerAt, 4, true}, {13, upperAt, 5, true}, {1, twoAt, 6}, {4, {-7.0f, 11.0f}}});
    Card& lower = TableCardAt(lowerAt);
    Card& upper = TableCardAt(upperAt);
    // The deck's only card is played: the row and the open pile are empty when the wild cards come.
    Card* open = Deck().GetCurrentOpenCard();
    ASSERT_NE(open, nullptr);
    DragToSlot(*open, 1);
    DragToSlot(TableCardAt(twoAt), 0);
    Run(2 * DeckManager::ArrangeDuration + 0.5f);

    EXPECT_EQ(lower.ThisCardPlace, CardPlace::InDeck);
    EXPECT_EQ(upper.ThisCardPlace, CardPlace::InDeck);
    Card* top = Deck().GetCurrentOpenCard();
    ASSERT_NE(top, nullptr);
    EXPECT_FALSE(top->IsClosed);
    ExpectNear(top->MyTransform->Position(), top->InitPos);
    EXPECT_NEAR(top->MyTransform->Position().x, Deck().GetDeckOpenCardPos().x, 1e-3f) << "it lies on the open-card spot";
    EXPECT_NEAR(top->MyTransform->Position().y, Deck().GetDeckOpenCardPos().y, 1e-3f);
    EXPECT_EQ(ClosedRow().size(), 1u);
    EXPECT_TRUE(TapOpens());
}

// --- five more cards for an advertisement

class DeckRewardedCards : public DeckManagerTest {
protected:
    // The only deck card lies open; an 8 and a 32 lie in the first two hand slots.
    void EmptyDeckWithTwoCardsInHand() {
        ListenToDeck();
        StartAndDeal(1, TableOf({3, 5, 1}));
        DragToSlot(TableCardAt({-7.0f, 6.0f}), 0);
        DragToSlot(TableCardAt({-3.5f, 6.0f}), 1);
        ASSERT_TRUE(Deck().GetClosedCardsInDeck().empty());
    }
};

TEST_F(DeckRewardedCards, TheEmptyDeckOffersFiveCardsThatCopyTheFirstTwoHandValues) {
    EmptyDeckWithTwoCardsInHand();
    EXPECT_TRUE(Deck().IsRewardedButtonActive());
    EXPECT_TRUE(Deck().AddRewardedCardsSprite->IsActiveSelf());

    TapDeck();
    EXPECT_EQ(services->AdRequests, std::vector<std::string>{"+5DeckCard"});
    EXPECT_FALSE(CanInput());
    ASSERT_TRUE(services->AnswerNextAd(true));
    EXPECT_TRUE(CanInput());
    EXPECT_EQ(notices.Names({"AdStarted", "AdFinished"}).back(), "AdFinished");
    EXPECT_FALSE(Deck().IsRewardedButtonActive());
    EXPECT_FALSE(Deck().AddRewardedCardsSprite->IsActiveSelf());

    const std::vector<int> types = TypesOf(Deck().GetClosedCardsInDeck());
    ASSERT_EQ(types.size(), 5u);
    EXPECT_EQ(types[0], 3);
    EXPECT_EQ(types[2], 5);
    for (int r : {1, 3, 4}) {
        EXPECT_GE(types[r], 1);
        EXPECT_LE(types[r], 10);
    }
    Card* top = Deck().GetClosedCardsInDeck()[4].Get();
    Run(1.0f);
    ASSERT_TRUE(TapOpens());
    EXPECT_EQ(Deck().GetCurrentOpenCard(), top);
}

TEST_F(DeckRewardedCards, AnAdvertisementNotWatchedToTheEndAddsNothingAndReleasesInput) {
    EmptyDeckWithTwoCardsInHand();
    TapDeck();
    ASSERT_TRUE(services->AnswerNextAd(false));
    EXPECT_TRUE(CanInput());
    EXPECT_TRUE(Deck().GetClosedCardsInDeck().empty());
    EXPECT_TRUE(Deck().IsRewardedButtonActive()) << "the offer stays";
}

TEST_F(DeckRewardedCards, WithoutAnAdvertisementTheTapDoesNothing) {
    EmptyDeckWithTwoCardsInHand();
    services->SetRewardedAdAvailable(false);
    TapDeck();
    EXPECT_TRUE(services->AdRequests.empty());
    EXPECT_TRUE(CanInput());
    EXPECT_EQ(notices.Count("AdStarted"), 0u);
}

TEST_F(DeckRewardedCards, TheOfferComesWhenAnAdvertisementBecomesAvailable) {
    services->SetRewardedAdAvailable(false);
    EmptyDeckWithTwoCardsInHand();
    EXPECT_FALSE(Deck().IsRewardedButtonActive());
    services->SetRewardedAdAvailable(true);
    EXPECT_TRUE(Deck().IsRewardedButtonActive());
}

// --- coins for the closed cards left at the end of a won level

class DeckCoinConversion : public DeckManagerTest {
protected:
    // Four deck cards, one of them open, and one table card: playing it wins the level.
    void WinWithThreeClosedCards(int group) {
        ListenToDeck();
        StartAndDeal(4, TableOf({1}), {}, group);
        row = ClosedRow();
        ASSERT_EQ(row.size(), 3u);
        open = Deck().GetCurrentOpenCard();
        goldBefore = PlayerManager().GetGold();
        DragToSlot(TableCardAt({-7.0f, 6.0f}), 0);
        ASSERT_EQ(notices.Count("SuccessAnims"), 1u);
    }
    // When each closed card gave way to its coin, in row order (-1: never).
    std::vector<float> HiddenAt(float seconds) {
        std::vector<float> at(row.size(), -1.0f);
        for (float t = 0; t < seconds; t += Dt) {
            for (size_t i = 0; i < row.size(); ++i)
                if (at[i] < 0 && !row[i]->MyMeshRenderer->IsEnabled()) at[i] = world.Time();
            Frame();
        }
        return at;
    }
    float TimeOf(const std::string& notice) const {
        const std::vector<float> times = notices.TimesOf(notice);
        return times.empty() ? -1.0f : times.front();
    }
    static float WaitBetween(const Card& card) {
        using Cards::CardComponents::CardToCoinConverter;
        const auto* converter = card.GetComponent<CardToCoinConverter>();
        const float lifetime = converter && converter->CoinExplosionParticleSystem
                                   ? converter->CoinExplosionParticleSystem->StartLifetime
                                   : 0.0f;
        return (lifetime + CardToCoinConverter::DestroyAnimDuration) / CardToCoinConverter::CardToCoinConvertDurDiv;
    }

    std::vector<Card*> row;
    Card* open = nullptr;
    int goldBefore = 0;
};

TEST_F(DeckCoinConversion, GroupOneTurnsTheClosedCardsIntoCoinsOneAfterAnotherInRowOrder) {
    WinWithThreeClosedCards(1);
    const float wait = WaitBetween(*row[0]);
    const float won = TimeOf("SuccessAnims");
    const std::vector<float> hidden = HiddenAt(3 * wait + 1.0f);
    for (size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE("card " + std::to_string(i));
        EXPECT_NEAR(hidden[i] - won, static_cast<float>(i) * wait + 0.2f, 4 * Dt);
    }
    EXPECT_NEAR(TimeOf("Converted") - won, 3 * wait, 4 * Dt);
    EXPECT_EQ(notices.Count("Converted"), 1u);
    EXPECT_EQ(PlayerManager().GetGold(), goldBefore + 3 * content::CardTemplates::CoinValue + Cards::LevelManager::GoldPerLevel);
    EXPECT_TRUE(open->MyMeshRenderer->IsEnabled()) << "the open card is not converted";
}

TEST_F(DeckCoinConversion, GroupTwoConvertsNothingAndReportsAtOnce) {
    WinWithThreeClosedCards(2);
    EXPECT_EQ(notices.Count("Converted"), 1u);
    EXPECT_EQ(TimeOf("Converted"), TimeOf("SuccessAnims"));
    for (float hidden : HiddenAt(2.0f)) EXPECT_LT(hidden, 0.0f);
    EXPECT_EQ(PlayerManager().GetGold(), goldBefore + Cards::LevelManager::GoldPerLevel);
}

TEST_F(DeckCoinConversion, ADisabledDeckReportsAtOnce) {
    ListenToDeck();
    StartAndDeal(4, TableOf({1}));
    Deck().Disable();
    DragToSlot(TableCardAt({-7.0f, 6.0f}), 0);
    ASSERT_EQ(notices.Count("SuccessAnims"), 1u);
    EXPECT_EQ(TimeOf("Converted"), TimeOf("SuccessAnims"));
}

TEST_F(DeckCoinConversion, WaitsForRewardedCardsStillFlyingIntoTheRow) {
    ListenToDeck();
    StartAndDeal(1, TableOf({1}));
    TapDeck();
    ASSERT_TRUE(services->AnswerNextAd(true));
    const float arriving = world.Time() + DeckManager::ArrangeDuration;
    row = ClosedRow();
    DragToSlot(TableCardAt({-7.0f, 6.0f}), 0);
    ASSERT_EQ(notices.Count("SuccessAnims"), 1u);
    const std::vector<float> hidden = HiddenAt(DeckManager::ArrangeDuration + 5 * WaitBetween(*row[0]) + 1.0f);
    EXPECT_NEAR(hidden[0], arriving + 0.2f, 4 * Dt) << "the first card turned into coins only after the row had arrived";
    EXPECT_GT(TimeOf("Converted"), arriving);
}

}  // namespace
}  // namespace game_test
