#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}

namespace Cards {

class Card;
class DeckManager;
class DiscardSlot;
class HandSlotManager;
class WildCardSlot;

// The level's registry of cards. When the level starts it notes every card, the open ones and
// those on the table, and deals the table cards from the dealing point one after another; when
// the deal is over it says so, and the cards work out their covers. During play it keeps its
// lists in step with the cards, counts the use of the deck, the wild cards and the discards,
// and announces the empty table that wins the level.
class CardManager : public engine::Component {
public:
    static constexpr float WaitBetweenDeliveringPerCard = 0.05f;
    // After the last card has left the dealing point, time for its flight and turn to end.
    static constexpr float WaitAfterDelivering = 2.0f;

    // The registry of the running scene; null when there is none.
    static inline CardManager* Instance = nullptr;

    engine::Ref<engine::SceneObject> CardsStartPoint;  // the dealing point, set in the scene

    std::vector<engine::Ref<Card>> CardsInGame;
    std::vector<engine::Ref<Card>> OpenCardsInGame;
    std::vector<engine::Ref<Card>> CardsInTable;
    std::vector<engine::Ref<Card>> FrozenCardsInTable;
    std::vector<engine::Ref<Card>> HammerCardsInTable;
    std::vector<engine::Ref<Card>> CardsInHand;
    engine::Ref<Card> DeckCurrentOpenCard;

    // The scene's slots, found when the manager is created.
    engine::Ref<Cards::WildCardSlot> WildCardSlot;
    engine::Ref<Cards::DiscardSlot> DiscardSlot;
    engine::Ref<Cards::DeckManager> DeckManager;
    engine::Ref<Cards::HandSlotManager> HandSlotManager;

    int TotalDiscardUsed = 0;
    int TotalWildCardUsed = 0;
    int TotalDeckCardUsed = 0;

    int GetRemainingCardsInTableCount() const { return static_cast<int>(CardsInTable.size()); }
    // Hands the level's deck size to the deck.
    void SetDeckSize(int deckSize);
    void RegisterCardsInGame();
    void RegisterCardsInTable();
    // The deal: one frame, 0.05 s per card, then 2 s, then OnCardDeliveringFinished.
    engine::Routine DeliverCardsToTableFromDeck();
    void RemoveFromCardsInTable(Card* card);
    void RemoveFromOpenCardsInGame(Card* card);
    void RemoveFromCardsInGame(Card* card);

protected:
    // Becomes the registry and finds the scene's slots.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void OnLevelStarted();
    void OnCardUsedFromTable(Card* card);
    void OnCardDestroyed(Card* card);
    void OnCardOpened(Card* card);
    void OnCardClosed(Card* card);
    void OnCardsInHandSlotRefreshed(const std::vector<Card*>& cards);
    void OnDeckTopCardRefreshed(Card* card);
    void OnNewCardOpenedFromDeck();
    void OnCardDiscarded(int remaining);
    void OnCardUsedFromWildcardSlot(Card* card);

    engine::RoutineHandle _delivering;
};

}  // namespace Cards
