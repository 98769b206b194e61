#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Cards {

class Card;

// The row of closed cards beside the table and the open-card spot next to it. A tap turns the
// top closed card face up onto the spot; open cards pile up there and only the newest can be
// played. An empty deck offers five more cards for a rewarded advertisement, wild cards
// uncovered on the table fly into the row as its fourth card, and the closed cards left at the
// end of a won level turn into coins (group 1).
class DeckManager : public engine::Component {
public:
    static constexpr float DeckWidth = 2.5f;  // along the deck's own x, from the first card's left edge to the last one's right
    static constexpr int RewardedCardAmount = 5;
    // Level files ask for far fewer; more would not fit the row or the time of the deal.
    static constexpr int MaxDeckSize = 60;
    // Where a wild card from the table joins the row: the fourth card from the bottom.
    static constexpr int WildCardRowIndex = 3;
    static constexpr int BottomLayerZ = -5;  // the first card of the row and of the open pile
    // The closed row lies from this depth in the deck's own space up to RowDepthSpan nearer, each
    // card a little in front of the one before it, all behind the deck's collider, so a tap
    // anywhere on the row reaches the deck; a card joining the row takes its depth there.
    static constexpr float RowDepth = 0.0f;
    static constexpr float RowDepthSpan = 0.3f;
    // Closed cards are drawn smaller in the row, so that a row of up to RowCardsSideBySide cards
    // shows a strip of at least MinStripWidth of each; an opening card grows back on its flight.
    static constexpr float MinStripWidth = 0.25f;
    static constexpr int RowCardsSideBySide = 10;
    static constexpr float ArrangeDuration = 1.0f;
    static constexpr float WaitBetweenCards = 0.05f;
    // The open-card spot's marker lies this much further from the viewer than the spot itself.
    static constexpr float OpenCardPosDepthOffset = 0.2f;
    static constexpr const char* RewardedAdSource = "+5DeckCard";

    // --- authored
    std::string CardPrefab;
    engine::Ref<engine::SceneObject> DeckOpenCardTransform;
    engine::Ref<engine::SceneObject> AddRewardedCardsSprite;
    engine::Ref<engine::SceneObject> DeckCardStartPoint;

    bool IsDisabled() const { return _isDisabled; }
    // Halfway between the deck and its open-card spot: where the deck hint points.
    const glm::vec3& DeckSlotMidPos() const { return _deckSlotMidPos; }

    // Out of play: every deck card hidden and locked.
    void Disable();
    void Enable();
    const glm::vec3& GetDeckOpenCardPos() const { return _deckOpenCardPos; }
    // Reads where the open-card spot and the deck hint's point lie: when created, and again
    // whenever the table is laid out anew.
    void ReadPlaces();
    int GetDeckSize() const { return _deckSize; }
    // A size below 0 builds no deck; one above MaxDeckSize is capped. Both are logged.
    void SetDeckSize(int deckSize);
    // Destroys every deck card (the tutorial between its lessons).
    void EmptyDeck();
    // A closed card of the type joins the deck, and the whole deck is laid out again as the row.
    Card* AddSpecificCardToDeck(int typeID);

    // What the deck holds, for the lessons and the hints.
    const std::vector<engine::Ref<Card>>& GetCardsInDeck() const { return _cardsInDeck; }
    const std::vector<engine::Ref<Card>>& GetClosedCardsInDeck() const { return _closedCardsInDeck; }
    const std::vector<engine::Ref<Card>>& GetOpenedCardsInDeck() const { return _openedCardsInDeck; }
    Card* GetCurrentOpenCard() const { return _currentOpenCard.Get(); }
    bool IsRewardedButtonActive() const { return _isRewardedButtonActive; }

    // A tap on the deck opens its next card, or asks for the five rewarded ones when it is empty.
    void OnPointerDown() override;
    // Whether an empty deck would give five more cards for an advertisement now, and asking for them.
    bool OffersRewardedCards() const;
    void AskForRewardedCards();

protected:
    // Takes its transform and reads its places.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void RegisterEvents();
    void UnRegisterEvents();

    void OnLevelStart();
    void OnCardDeliveringFinished();
    void OnCardUsedFromDeck(Card* card);
    void OnDeckCardStartedOpening() { _isDeckCardOpening = true; }
    void OnDeckCardCompletedOpening() { _isDeckCardOpening = false; }
    void OnWildCardOpened(Card* card);
    void OnStartConvertingDeckCards();
    void OnRewardedVideoAvailable(bool available);

    void CreateDeck();
    engine::Routine BuildAndArrangeDeck(std::vector<engine::Ref<Card>> cards);
    void OpenTopCard();
    void RemoveFromClosedCardsInDeck(Card* card);
    void OnRewardedAdResult(bool isRewarded);
    void AddRewardedCardsToDeck();
    void ArrangeCardsToDeck(const std::vector<engine::Ref<Card>>& cards);
    void OnCardArrangeComplete(Card* card, int arrangement);
    void AddCardAtIndex(Card* card, int toIndex);
    void ShowRewardedButton();
    void HideRewardedButton();
    engine::Routine ConvertClosedCardsToCoin();

    // A deck card made from the card template under the deck, placed in the deck without notice.
    Card* MakeDeckCard();
    // How much smaller than its full size a card is drawn in the row the deck has now.
    float RowCardScale(const Card& card) const;
    // Half the width of a deck card in the row: the row's first card lies that far along the deck's x.
    float GetFirstPosX(const Card& card) const;
    // Where the card with this row index rests, in the deck's own space.
    glm::vec3 RowPoint(const Card& card, int rowIndex) const;
    static Card* TopCardOf(const std::vector<engine::Ref<Card>>& cards);
    static void DropDestroyed(std::vector<engine::Ref<Card>>& cards);
    static void Remove(std::vector<engine::Ref<Card>>& cards, const Card* card);
    bool CanTap() const;

    int _deckSize = 0;
    bool _isDisabled = false;
    glm::vec3 _deckSlotMidPos{0.0f};
    glm::vec3 _deckOpenCardPos{0.0f};
    glm::vec3 _deckOpenCardLocalPos{0.0f};
    std::vector<engine::Ref<Card>> _cardsInDeck;
    std::vector<engine::Ref<Card>> _closedCardsInDeck;
    std::vector<engine::Ref<Card>> _openedCardsInDeck;
    engine::Ref<Card> _currentOpenCard;
    bool _isDeckCardOpening = false;
    bool _isCardDeliveringFinished = false;
    bool _isDeckBeingArranged = false;
    std::vector<engine::Ref<Card>> _cardsBeingArranged;
    // The flights of the latest arrangement; a new one replaces them and counts on from here.
    std::vector<engine::TweenHandle> _arrangeFlights;
    int _arrangement = 0;
    bool _isRewardedButtonActive = false;
    engine::Transform* _myTransform = nullptr;
    engine::RoutineHandle _buildRoutine;
};

}  // namespace Cards
