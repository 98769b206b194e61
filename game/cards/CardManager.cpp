/*
 * Tracks the level's cards in lists and runs the opening deal. The start of a level fills the
 * lists from the scene and launches the delivery routine, which works on the table list just
 * built. From then on, card, deck, hand and discard events update the lists and counters. The
 * lists hold references that turn empty when a card is destroyed, so readers test an entry before
 * using it.
 */
#include "game/cards/CardManager.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/cards/Card.h"
#include "game/cards/DeckManager.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/core/events/DiscardEvents.h"
#include "game/core/events/HandSlotManagerEvents.h"

namespace Cards {

using Core::Events::CoreEvents;
using Events::CardEvents;
using Events::CardManagerEvents;

namespace {
using CardList = std::vector<engine::Ref<Card>>;

// How early a wait of the deal may end: far less than a frame, far more than the clock's rounding.
constexpr float TimeTolerance = 1e-4f;

// Removes the first entry of the card, then every entry whose card is gone.
void RemoveFirst(CardList& list, const Card* card) {
    // From A, gone, B, A, removing A leaves B, A: one match goes, then the dead entry. The sweep
    // runs even when the card is not found, and the end check is needed because erasing end() is
    // undefined.
    auto it = std::find_if(list.begin(), list.end(), [card](const engine::Ref<Card>& entry) { return entry == card; });
    if (it != list.end()) list.erase(it);
    std::erase_if(list, [](const engine::Ref<Card>& entry) { return !entry; });
}

void RemoveAll(CardList& list, const Card* card) {
    // Takes out every match but, unlike RemoveFirst, leaves entries of vanished cards in place.
    std::erase_if(list, [card](const engine::Ref<Card>& entry) { return entry == card; });
}
}  // namespace

void CardManager::OnCreate() {
    // The newest manager takes over unconditionally. OnDestroy clears the pointer only if it still
    // names the same manager, so an old one going away late cannot wipe out its successor.
    Instance = this;
    engine::World& world = GetWorld();
    WildCardSlot = world.FindObjectOfType<Cards::WildCardSlot>();
    DiscardSlot = world.FindObjectOfType<Cards::DiscardSlot>();
    DeckManager = world.FindObjectOfType<Cards::DeckManager>();
    HandSlotManager = world.FindObjectOfType<Cards::HandSlotManager>();
}

void CardManager::SetDeckSize(int deckSize) {
    // Without a deck in the scene the size is not kept anywhere; only the warning remains.
    if (Cards::DeckManager* deck = DeckManager.Get()) deck->SetDeckSize(deckSize);
    else engine::Log::Warning("The level has no deck to hold its " + std::to_string(deckSize) + " deck cards");
}

void CardManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// This list and the one in OnDeactivate must stay matched, pair by pair, or a handler would go on
// changing the lists and totals while the manager is inactive.
void CardManager::OnActivate() {
    CoreEvents::OnLevelStarted.AddListener(this, &CardManager::OnLevelStarted);
    CardEvents::OnCardUsedFromTable.AddListener(this, &CardManager::OnCardUsedFromTable);
    CardEvents::OnCardDestroyed.AddListener(this, &CardManager::OnCardDestroyed);
    CardEvents::OnCardOpened.AddListener(this, &CardManager::OnCardOpened);
    CardEvents::OnCardClosed.AddListener(this, &CardManager::OnCardClosed);
    Events::HandSlotManagerEvents::OnCardsInHandSlotRefreshed.AddListener(this, &CardManager::OnCardsInHandSlotRefreshed);
    Events::DeckManagerEvents::OnDeckTopCardRefreshed.AddListener(this, &CardManager::OnDeckTopCardRefreshed);
    Events::DeckManagerEvents::OnNewCardOpenedFromDeck.AddListener(this, &CardManager::OnNewCardOpenedFromDeck);
    Events::DiscardEvents::OnCardDiscarded.AddListener(this, &CardManager::OnCardDiscarded);
    CardEvents::OnCardUsedFromWildCardSlot.AddListener(this, &CardManager::OnCardUsedFromWildcardSlot);
}

void CardManager::OnDeactivate() {
    CoreEvents::OnLevelStarted.RemoveListener(this, &CardManager::OnLevelStarted);
    CardEvents::OnCardUsedFromTable.RemoveListener(this, &CardManager::OnCardUsedFromTable);
    CardEvents::OnCardDestroyed.RemoveListener(this, &CardManager::OnCardDestroyed);
    CardEvents::OnCardOpened.RemoveListener(this, &CardManager::OnCardOpened);
    CardEvents::OnCardClosed.RemoveListener(this, &CardManager::OnCardClosed);
    Events::HandSlotManagerEvents::OnCardsInHandSlotRefreshed.RemoveListener(this, &CardManager::OnCardsInHandSlotRefreshed);
    Events::DeckManagerEvents::OnDeckTopCardRefreshed.RemoveListener(this, &CardManager::OnDeckTopCardRefreshed);
    Events::DeckManagerEvents::OnNewCardOpenedFromDeck.RemoveListener(this, &CardManager::OnNewCardOpenedFromDeck);
    Events::DiscardEvents::OnCardDiscarded.RemoveListener(this, &CardManager::OnCardDiscarded);
    CardEvents::OnCardUsedFromWildCardSlot.RemoveListener(this, &CardManager::OnCardUsedFromWildcardSlot);
}

void CardManager::RegisterCardsInGame() {
    CardsInGame.clear();
    OpenCardsInGame.clear();
    for (Card* card : GetWorld().FindObjectsOfType<Card>()) {
        CardsInGame.emplace_back(card);
        if (!card->IsClosed) OpenCardsInGame.emplace_back(card);
    }
}

void CardManager::RegisterCardsInTable() {
    CardsInTable.clear();
    for (Card* card : GetWorld().FindObjectsOfType<Card>()) {
        // Deck, hand and wild card slot cards are passed over, so they are neither dealt nor
        // counted towards the empty table.
        if (card->ThisCardPlace != CardPlace::InTable) continue;
        CardsInTable.emplace_back(card);
        if (card->FrozenCount > 0) FrozenCardsInTable.emplace_back(card);
        if (card->CardEditorType == CardEditorType::Hammer) HammerCardsInTable.emplace_back(card);
    }
}

engine::Routine CardManager::DeliverCardsToTableFromDeck() {
    // The lowest layer first, then from the bottom up, then from the left.
    std::stable_sort(CardsInTable.begin(), CardsInTable.end(), [](const engine::Ref<Card>& a, const engine::Ref<Card>& b) {
        // Dead references sort to the end. Two dead ones compare as equal, which keeps the
        // ordering valid for the sort.
        if (!a || !b) return bool(a) && !b;
        const glm::vec3 pa = a->MyTransform->Position();
        const glm::vec3 pb = b->MyTransform->Position();
        // Higher layers have smaller z, so the larger z goes first: layer 0 at z = 0 is dealt
        // before layer 1 at z = -0.3.
        if (pa.z != pb.z) return pa.z > pb.z;
        if (pa.y != pb.y) return pa.y < pb.y;
        return pa.x < pb.x;
    });
    // The routine pauses between cards, and a card leaving the table meanwhile would change
    // CardsInTable under the loop; the copy keeps the sequence fixed.
    const CardList order = CardsInTable;
    glm::vec3 start = GetTransform().Position();
    if (engine::SceneObject* point = CardsStartPoint.Get()) start = point->GetTransform().Position();
    else engine::Log::Warning("The card manager has no dealing point; the cards are dealt from the manager itself");
    for (const auto& card : order)
        if (card) card->MoveToDeliverDeck(start);
    // A whole frame at the dealing point, also when the deal starts in the middle of a frame.
    engine::World& world = GetWorld();
    const long dealtInFrame = world.FrameCount();
    co_await engine::WaitUntil{[&world, dealtInFrame] { return world.FrameCount() > dealtInFrame; }};
    // The waits count from the first card's flight, so frames that end a little late add nothing up.
    const double firstFlight = world.Time();
    const auto until = [&world](double at) {
        // The tolerance spares a frame: with a deadline of 10.05, a clock reading of 10.04995
        // already passes instead of waiting for the next frame.
        return engine::WaitUntil{[&world, at] { return world.Time() + TimeTolerance >= at; }};
    };
    double next = firstFlight;
    for (const auto& card : order) {
        if (card) card->DeliverCardsFromDeck();
        // Deadlines add up from the first flight. With three cards starting at 10 s, they fly at
        // 10, 10.05 and 10.10, and the deal ends at 10.15 + 2 = 12.15, after the last turn is done
        // at about 11.60. A card that has vanished still uses its 0.05 s.
        next += WaitBetweenDeliveringPerCard;
        co_await until(next);
    }
    co_await until(next + WaitAfterDelivering);
    // On this notice the cards refresh their covers and mark themselves ready.
    CardManagerEvents::OnCardDeliveringFinished.Invoke();
}

void CardManager::RemoveFromCardsInTable(Card* card) {
    RemoveFirst(CardsInTable, card);
    RemoveAll(FrozenCardsInTable, card);
    RemoveAll(HammerCardsInTable, card);
}

void CardManager::RemoveFromOpenCardsInGame(Card* card) { RemoveFirst(OpenCardsInGame, card); }

void CardManager::RemoveFromCardsInGame(Card* card) { RemoveFirst(CardsInGame, card); }

void CardManager::OnLevelStarted() {
    RegisterCardsInGame();
    RegisterCardsInTable();
    // A deal still running is stopped before the new one begins; otherwise two routines would move
    // the same cards. Both lists must be filled first, as the routine deals from CardsInTable.
    _delivering.Stop();
    _delivering = StartRoutine(DeliverCardsToTableFromDeck());
}

void CardManager::OnCardUsedFromTable(Card* card) {
    // A card that never lay on the table (made in a hand slot by a lesson) ends nothing.
    const bool wasInTable = std::any_of(CardsInTable.begin(), CardsInTable.end(), [card](const auto& c) { return c == card; });
    // Membership is read before the removal, which would erase the evidence. The last table card
    // takes the list from one to none and raises the notice; a card from elsewhere, used while the
    // list is already empty, does not.
    RemoveFromCardsInTable(card);
    if (wasInTable && CardsInTable.empty()) CardManagerEvents::OnNoCardLeftInTable.Invoke();
}

// The table lists need no work here: a card destroyed on the table has already raised
// OnCardUsedFromTable, which removed it from them.
void CardManager::OnCardDestroyed(Card* card) {
    RemoveFromCardsInGame(card);
    RemoveFromOpenCardsInGame(card);
}

void CardManager::OnCardOpened(Card* card) { OpenCardsInGame.emplace_back(card); }

void CardManager::OnCardClosed(Card* card) { RemoveFromOpenCardsInGame(card); }

void CardManager::OnCardsInHandSlotRefreshed(const std::vector<Card*>& cards) {
    // The event carries the whole hand, so the list is replaced, not merged.
    CardsInHand.assign(cards.begin(), cards.end());
}

void CardManager::OnDeckTopCardRefreshed(Card* card) { DeckCurrentOpenCard = card; }

void CardManager::OnNewCardOpenedFromDeck() { ++TotalDeckCardUsed; }

// The argument is ignored; each event adds one to the total.
void CardManager::OnCardDiscarded(int) { ++TotalDiscardUsed; }

void CardManager::OnCardUsedFromWildcardSlot(Card*) { ++TotalWildCardUsed; }

}  // namespace Cards
