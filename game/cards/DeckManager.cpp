#include "game/cards/DeckManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/QuadRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/HandSlotManager.h"
#include "game/cards/components/CardOpenClose.h"
#include "game/cards/components/interfaces/ICardCreator.h"
#include "game/common/CorvaneExtensionMethods.h"
#include "game/core/AnalyticsManager.h"
#include "game/core/InputManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CardManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DeckManagerEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"
#include "game/tutorials/TutorialPresence.h"
#include "services/AdManager.h"

namespace Cards {

using Core::Events::CoreEvents;
using Core::Events::LevelEndingAnimManagerEvents;
using engine::Ref;
using Events::CardEvents;
using Events::CardManagerEvents;
using Events::DeckManagerEvents;

namespace {

constexpr int CoinConvertingGroup = 1;
const glm::vec3 FullSize{1.0f};

}  // namespace

// --- creation and subscriptions

void DeckManager::OnCreate() {
    _myTransform = &GetTransform();
    ReadPlaces();
}

void DeckManager::ReadPlaces() {
    if (engine::SceneObject* marker = DeckOpenCardTransform.Get()) {
        _deckOpenCardPos = marker->GetTransform().Position();
        // The row lies at the spot's height in the deck's own space, wherever the marker hangs.
        _deckOpenCardLocalPos = _myTransform->InverseTransformPoint(_deckOpenCardPos);
    } else {
        engine::Log::Error("The deck \"" + GetObject().Name + "\" has no open-card spot; its cards open at the deck");
        _deckOpenCardPos = _myTransform->Position();
    }
    _deckOpenCardPos.z -= OpenCardPosDepthOffset;
    _deckSlotMidPos = (_myTransform->Position() + _deckOpenCardPos) / 2.0f;
}

void DeckManager::OnActivate() { RegisterEvents(); }

void DeckManager::OnDeactivate() { UnRegisterEvents(); }

void DeckManager::RegisterEvents() {
    CoreEvents::OnLevelStarted.AddListener(this, &DeckManager::OnLevelStart);
    CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &DeckManager::OnCardDeliveringFinished);
    CardEvents::OnCardUsedFromDeck.AddListener(this, &DeckManager::OnCardUsedFromDeck);
    CardEvents::OnDeckCardStartedOpening.AddListener(this, &DeckManager::OnDeckCardStartedOpening);
    CardEvents::OnDeckCardCompletedOpening.AddListener(this, &DeckManager::OnDeckCardCompletedOpening);
    CardEvents::OnWildCardOpened.AddListener(this, &DeckManager::OnWildCardOpened);
    LevelEndingAnimManagerEvents::StartConvertingDeckCards.AddListener(this, &DeckManager::OnStartConvertingDeckCards);
    Services::AdManager::Instance().OnRewardedVideoAvailable.AddListener(this, &DeckManager::OnRewardedVideoAvailable);
}

void DeckManager::UnRegisterEvents() {
    CoreEvents::OnLevelStarted.RemoveListener(this, &DeckManager::OnLevelStart);
    CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &DeckManager::OnCardDeliveringFinished);
    CardEvents::OnCardUsedFromDeck.RemoveListener(this, &DeckManager::OnCardUsedFromDeck);
    CardEvents::OnDeckCardStartedOpening.RemoveListener(this, &DeckManager::OnDeckCardStartedOpening);
    CardEvents::OnDeckCardCompletedOpening.RemoveListener(this, &DeckManager::OnDeckCardCompletedOpening);
    CardEvents::OnWildCardOpened.RemoveListener(this, &DeckManager::OnWildCardOpened);
    LevelEndingAnimManagerEvents::StartConvertingDeckCards.RemoveListener(this, &DeckManager::OnStartConvertingDeckCards);
    Services::AdManager::Instance().OnRewardedVideoAvailable.RemoveListener(this, &DeckManager::OnRewardedVideoAvailable);
}

// --- public operations

void DeckManager::Disable() {
    _isDisabled = true;
    HideRewardedButton();
    for (auto* list : {&_cardsInDeck, &_openedCardsInDeck})
        CorvaneExtensionMethods::DoToAll(*list, [](const Ref<Card>& card) {
            if (!card) return;
            card->Hide();
            card->SetInputLocked(true);
        });
}

void DeckManager::Enable() {
    _isDisabled = false;
    for (auto* list : {&_cardsInDeck, &_openedCardsInDeck})
        CorvaneExtensionMethods::DoToAll(*list, [](const Ref<Card>& card) {
            if (!card) return;
            card->Show();
            card->SetInputLocked(false);
        });
}

void DeckManager::SetDeckSize(int deckSize) {
    if (deckSize < 0) {
        engine::Log::Warning("A deck of " + std::to_string(deckSize) + " cards was asked for; the level has no deck");
        deckSize = 0;
    } else if (deckSize > MaxDeckSize) {
        engine::Log::Warning("A deck of " + std::to_string(deckSize) + " cards was asked for; it holds " +
                             std::to_string(MaxDeckSize));
        deckSize = MaxDeckSize;
    }
    _deckSize = deckSize;
}

void DeckManager::EmptyDeck() {
    StopRoutine(_buildRoutine);
    for (const Ref<Card>& card : _cardsInDeck)
        if (card) GetWorld().Destroy(card->GetObject());
    _cardsInDeck.clear();
    _closedCardsInDeck.clear();
    _openedCardsInDeck.clear();
    _currentOpenCard.Reset();
    // Nothing is flying into the row any more.
    for (engine::TweenHandle& flight : _arrangeFlights) flight.Kill();
    _arrangeFlights.clear();
    _cardsBeingArranged.clear();
    _isDeckBeingArranged = false;
}

Card* DeckManager::AddSpecificCardToDeck(int typeID) {
    engine::SceneObject* object = GetWorld().Instantiate(CardPrefab, &GetObject());
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    if (!card) {
        engine::Log::Error("The deck's card template \"" + CardPrefab + "\" makes no card");
        if (object) GetWorld().Destroy(*object);
        return nullptr;
    }
    card->CreateSpecificCard(typeID, CardPlace::InDeck, true, 0);
    _cardsInDeck.emplace_back(card);
    _closedCardsInDeck.clear();
    ArrangeCardsToDeck(_cardsInDeck);
    return card;
}

// --- level start and the deal

void DeckManager::OnLevelStart() {
    CreateDeck();
    _buildRoutine = StartRoutine(BuildAndArrangeDeck(_cardsInDeck));
}

Card* DeckManager::MakeDeckCard() {
    engine::SceneObject* object = GetWorld().Instantiate(CardPrefab, &GetObject());
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    if (!card || !card->CardCreator) {
        engine::Log::Error("The deck's card template \"" + CardPrefab + "\" makes no card; the deck is a card short");
        if (object) GetWorld().Destroy(*object);
        return nullptr;
    }
    _cardsInDeck.emplace_back(card);
    card->SetIsInDeck();
    return card;
}

void DeckManager::CreateDeck() {
    if (_isDisabled || _deckSize <= 0) return;
    for (int i = 0; i < _deckSize; ++i)
        if (Card* card = MakeDeckCard()) card->CardCreator->CreateRandomCard();
}

engine::Routine DeckManager::BuildAndArrangeDeck(std::vector<Ref<Card>> cards) {
    if (cards.empty()) co_return;
    // The build-up is cards flying into the row: taps wait for it, and so does the first card.
    _isDeckBeingArranged = true;
    engine::Transform* start = DeckCardStartPoint ? &DeckCardStartPoint->GetTransform() : _myTransform;
    for (size_t k = 0; k < cards.size(); ++k) {
        Card* card = cards[k].Get();
        if (!card) continue;
        card->LoadLayerZ(static_cast<int>(k) + BottomLayerZ);
        const glm::vec3 from = start->Position();
        card->MyTransform->SetPosition({from.x, from.y, card->MyTransform->Position().z});
        card->MyTransform->SetRotation(start->Rotation());
        card->MyTransform->SetLocalScale(glm::vec3(RowCardScale(*card)));
        card->CloseCard();
        _closedCardsInDeck.push_back(cards[k]);
    }
    co_await engine::Seconds{WaitBetweenCards};
    engine::TweenHandle lastFlight;
    for (size_t i = 0; i < cards.size(); ++i) {
        Card* card = cards[i].Get();
        if (!card) continue;
        const glm::vec3 rowPoint = RowPoint(*card, static_cast<int>(i));
        lastFlight = engine::Tweens::LocalMove(*card->MyTransform, rowPoint, ArrangeDuration);
        engine::Tweens::Rotate(*card->MyTransform, card->InitRot, ArrangeDuration);
        card->SetInitPos(_myTransform->TransformPoint(rowPoint));
        co_await engine::Seconds{WaitBetweenCards};
    }
    while (lastFlight.IsActive()) co_await engine::NextFrame{};
    // A wild card may have joined meanwhile; its arrangement ends the flights on its own.
    if (_cardsBeingArranged.empty()) _isDeckBeingArranged = false;
    // A deal shorter than the build-up has already ended: the first card turns up now.
    if (_isCardDeliveringFinished && _openedCardsInDeck.empty()) OpenTopCard();
}

void DeckManager::OnCardDeliveringFinished() {
    if (!_isDeckBeingArranged) OpenTopCard();
    _isCardDeliveringFinished = true;
}

// --- opening and playing

Card* DeckManager::TopCardOf(const std::vector<Ref<Card>>& cards) {
    Card* top = nullptr;
    for (const Ref<Card>& ref : cards)
        if (Card* card = ref.Get(); card && (!top || card->LayerZ >= top->LayerZ)) top = card;
    return top;
}

void DeckManager::OpenTopCard() {
    if (_isDisabled) return;
    Card* card = TopCardOf(_closedCardsInDeck);
    if (!card) return;
    Card* topOpen = TopCardOf(_openedCardsInDeck);
    const int layerZ = topOpen ? topOpen->LayerZ + 1 : BottomLayerZ;
    // The first open card flies in at one layer's depth and settles on the bottom layer; each later
    // one flies to and stays on the layer above the last.
    const float z = topOpen ? static_cast<float>(layerZ) * Card::LayerZPadding : Card::LayerZPadding;
    const glm::vec3 spot{_deckOpenCardPos.x, _deckOpenCardPos.y, z};
    card->OpenDeckCard(spot, layerZ);
    engine::Tweens::Scale(*card->MyTransform, FullSize, CardComponents::CardOpenClose::OpenDeckCardAnimDuration);
    card->SetInitPos(spot);
    // The older card stays visible below the new one but can no longer be picked.
    if (!_openedCardsInDeck.empty())
        if (Card* last = _openedCardsInDeck.back().Get()) last->CloseDeckCard();
    RemoveFromClosedCardsInDeck(card);
    _openedCardsInDeck.emplace_back(card);
    _currentOpenCard = card;
    DeckManagerEvents::OnDeckTopCardRefreshed.Invoke(card);
    DeckManagerEvents::OnNewCardOpenedFromDeck.Invoke();
}

void DeckManager::RemoveFromClosedCardsInDeck(Card* card) {
    Remove(_closedCardsInDeck, card);
    if (_closedCardsInDeck.empty() && Services::AdManager::Instance().IsRewardedAdAvailable()) ShowRewardedButton();
    DeckManagerEvents::OnDeckRemainingClosedCardsSpend.Invoke(static_cast<int>(_closedCardsInDeck.size()));
}

void DeckManager::OnCardUsedFromDeck(Card* card) {
    Remove(_cardsInDeck, card);
    Remove(_openedCardsInDeck, card);
    if (_openedCardsInDeck.empty()) {
        // A card still flying into the row would be pulled back there by its flight; the next
        // card turns up when the row has settled (OnCardArrangeComplete).
        if (!_isDeckBeingArranged) OpenTopCard();
        return;
    }
    Card* top = TopCardOf(_openedCardsInDeck);
    top->SetOpen();
    _currentOpenCard = top;
    DeckManagerEvents::OnDeckTopCardRefreshed.Invoke(top);
}

// --- taps and the rewarded cards

bool DeckManager::CanTap() const {
    if (_isDisabled || _isDeckBeingArranged || _isDeckCardOpening || !_isCardDeliveringFinished) return false;
    const Core::InputManager* input = Core::InputManager::Instance;
    return input && input->CanInput();
}

void DeckManager::OnPointerDown() {
    if (!CanTap()) return;
    if (!_closedCardsInDeck.empty()) {
        OpenTopCard();
        return;
    }
    AskForRewardedCards();
}

bool DeckManager::OffersRewardedCards() const {
    return IsActiveAndEnabled() && !_isDisabled && _closedCardsInDeck.empty() && Services::AdManager::Instance().IsRewardedAdAvailable() &&
           !Tutorials::IsTutorialRunning();
}

void DeckManager::AskForRewardedCards() {
    if (!CanTap() || !OffersRewardedCards()) return;
    CoreEvents::OnInGameRewardedADStarted.Invoke();
    Ref<DeckManager> self(this);
    Services::AdManager::Instance().ShowRewardedAd(RewardedAdSource, [self](bool isRewarded) {
        // The answer may come after the level has gone; then there is no deck left to fill.
        if (DeckManager* deck = self.Get()) deck->OnRewardedAdResult(isRewarded);
    });
}

void DeckManager::OnRewardedAdResult(bool isRewarded) {
    CoreEvents::OnInGameRewardedADFinished.Invoke();
    if (!isRewarded) return;
    AddRewardedCardsToDeck();
    HideRewardedButton();
}

void DeckManager::AddRewardedCardsToDeck() {
    std::vector<int> handTypes;
    if (HandSlotManager* hand = HandSlotManager::Instance)
        for (Card* inHand : hand->GetCardsInHand())
            if (inHand) handTypes.push_back(inHand->TypeID);
    // The first two hand values come back at positions 0 and 2, so the player can merge them.
    auto copied = [&handTypes](size_t handIndex) {
        return handIndex < handTypes.size() && handTypes[handIndex] >= 1 && handTypes[handIndex] <= CardList::LargestRestingID
                   ? handTypes[handIndex]
                   : 0;
    };
    std::vector<Ref<Card>> rewarded;
    for (int r = 0; r < RewardedCardAmount; ++r) {
        Card* card = MakeDeckCard();
        if (!card) continue;
        const int copy = r == 0 ? copied(0) : r == 2 ? copied(1) : 0;
        if (copy > 0) card->CardCreator->CreateSpecificCard(copy);
        else card->CardCreator->CreateRandomCard();
        rewarded.emplace_back(card);
    }
    ArrangeCardsToDeck(rewarded);
}

// --- laying out the row

float DeckManager::RowCardScale(const Card& card) const {
    const float fullWidth = card.MyMeshRenderer ? std::abs(card.MyMeshRenderer->Width) : 0.0f;
    if (fullWidth <= 0.0f) return 1.0f;
    // A longer row has smaller cards, down to the size at which RowCardsSideBySide of them fit.
    const int n = std::clamp(static_cast<int>(_cardsInDeck.size()), 1, RowCardsSideBySide);
    const float rowCardWidth = DeckWidth - MinStripWidth * static_cast<float>(n - 1);
    return std::min(1.0f, rowCardWidth / fullWidth);
}

float DeckManager::GetFirstPosX(const Card& card) const {
    const float width = card.MyMeshRenderer ? card.MyMeshRenderer->Width : 0.0f;
    return std::abs(width * RowCardScale(card)) / 2.0f;
}

glm::vec3 DeckManager::RowPoint(const Card& card, int rowIndex) const {
    const float h = GetFirstPosX(card);
    const int n = static_cast<int>(_cardsInDeck.size());
    // The cards overlap more as the deck grows, so the row always fills DeckWidth.
    const float spacing = n > 1 ? (DeckWidth - 2.0f * h) / static_cast<float>(n - 1) : 0.0f;
    // Each card lies in front of the one before it, so each shows its strip on the left.
    const float depth = RowDepth - RowDepthSpan * static_cast<float>(rowIndex) / static_cast<float>(std::max(n, 1));
    return {h + spacing * static_cast<float>(rowIndex), _deckOpenCardLocalPos.y, depth};
}

void DeckManager::ArrangeCardsToDeck(const std::vector<Ref<Card>>& cards) {
    _isDeckBeingArranged = true;
    // The row is laid out afresh: what was still flying to its old place flies to its new one.
    for (engine::TweenHandle& flight : _arrangeFlights) flight.Kill();
    _arrangeFlights.clear();
    const int arrangement = ++_arrangement;
    _cardsBeingArranged.clear();
    for (size_t i = 0; i < cards.size(); ++i) {
        Card* card = cards[i].Get();
        if (!card) continue;
        card->LoadLayerZ(static_cast<int>(i) + BottomLayerZ);
        const glm::vec3 rowPoint = RowPoint(*card, static_cast<int>(i));
        Ref<Card> ref(card);
        Ref<DeckManager> self(this);
        _arrangeFlights.emplace_back(engine::Tweens::LocalMove(*card->MyTransform, rowPoint, ArrangeDuration).OnComplete([self, ref, arrangement] {
            if (self && ref) self->OnCardArrangeComplete(ref.Get(), arrangement);
        }));
        _arrangeFlights.emplace_back(engine::Tweens::Scale(*card->MyTransform, glm::vec3(RowCardScale(*card)), ArrangeDuration));
        card->SetInitPos(_myTransform->TransformPoint(rowPoint));
        if (card->ThisCardPlace == CardPlace::InTable) {
            // A wild card from the table lies straight in the row.
            engine::Tweens::Rotate(*card->MyTransform, glm::vec3(0.0f), ArrangeDuration);
            card->SetInitRot(glm::vec3(0.0f));
        }
        _cardsBeingArranged.emplace_back(card);
        card->CloseCard();
        _closedCardsInDeck.emplace_back(card);
    }
    if (_cardsBeingArranged.empty()) _isDeckBeingArranged = false;
}

void DeckManager::OnCardArrangeComplete(Card* card, int arrangement) {
    // A wild card from the table leaves it only now, freeing the cards it covered. One of them may
    // be another wild card, whose arrangement then takes over the row and this card's flight.
    if (card->ThisCardPlace != CardPlace::InDeck) card->ChangeCardPlaceTo(CardPlace::InDeck);
    if (arrangement != _arrangement) return;
    Remove(_cardsBeingArranged, card);
    if (!_cardsBeingArranged.empty()) return;
    _isDeckBeingArranged = false;
    if (_openedCardsInDeck.empty()) OpenTopCard();
}

void DeckManager::OnWildCardOpened(Card* card) { AddCardAtIndex(card, WildCardRowIndex); }

void DeckManager::AddCardAtIndex(Card* card, int toIndex) {
    if (_isRewardedButtonActive) HideRewardedButton();
    card->MyTransform->SetParent(_myTransform, true);
    _cardsInDeck.emplace_back(card);
    card->CloseCard();
    DropDestroyed(_closedCardsInDeck);
    // Row indices count from 0; the list helper counts positions from 1.
    std::vector<Ref<Card>> row;
    if (toIndex >= static_cast<int>(_closedCardsInDeck.size())) {
        row = _closedCardsInDeck;
        row.emplace_back(card);
    } else {
        row = CorvaneExtensionMethods::InsertToIndex(_closedCardsInDeck, Ref<Card>(card), toIndex + 1);
    }
    _closedCardsInDeck.clear();
    ArrangeCardsToDeck(row);
}

// --- the offer

void DeckManager::OnRewardedVideoAvailable(bool available) {
    if (available && _closedCardsInDeck.empty()) ShowRewardedButton();
}

void DeckManager::ShowRewardedButton() {
    if (Tutorials::IsTutorialRunning() || _isDisabled) return;
    _isRewardedButtonActive = true;
    if (engine::SceneObject* offer = AddRewardedCardsSprite.Get()) offer->SetActive(true);
}

void DeckManager::HideRewardedButton() {
    _isRewardedButtonActive = false;
    if (engine::SceneObject* offer = AddRewardedCardsSprite.Get()) offer->SetActive(false);
}

// --- coins at the end of a won level

void DeckManager::OnStartConvertingDeckCards() { StartRoutine(ConvertClosedCardsToCoin()); }

engine::Routine DeckManager::ConvertClosedCardsToCoin() {
    const Core::AnalyticsManager* analytics = Core::AnalyticsManager::Instance;
    if (_isDisabled || !analytics || analytics->ABTestGroup() != CoinConvertingGroup) {
        DeckManagerEvents::OnCardCoinConvertingFinished.Invoke();
        co_return;
    }
    while (_isDeckBeingArranged) co_await engine::NextFrame{};
    const std::vector<Ref<Card>> row = _closedCardsInDeck;
    for (const Ref<Card>& ref : row) {
        Card* card = ref.Get();
        if (!card) continue;
        // A row card turns into coins at full size, so its coins read like the table's.
        card->MyTransform->SetLocalScale(FullSize);
        co_await engine::Seconds{card->ConvertToCoin()};
    }
    DeckManagerEvents::OnCardCoinConvertingFinished.Invoke();
}

// --- lists

void DeckManager::DropDestroyed(std::vector<Ref<Card>>& cards) {
    std::erase_if(cards, [](const Ref<Card>& card) { return !card; });
}

void DeckManager::Remove(std::vector<Ref<Card>>& cards, const Card* card) {
    std::erase_if(cards, [card](const Ref<Card>& entry) { return !entry || entry == card; });
}

}  // namespace Cards
