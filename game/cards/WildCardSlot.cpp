/*
 * Keeps the wild cards waiting in the slot in step with the player's stock, and offers a rewarded
 * advertisement when there are none. The level start makes the cards for the stock, later stock
 * events add the difference, and a used card is dropped from the list and spent. The offer is one
 * state spread over the collider, the counter's background and tint, and
 * `_isRewardedClickEnabled`: it needs an empty stock and a ready advertisement to come on, and
 * goes off when a card is made or the slot is disabled.
 */
#include "game/cards/WildCardSlot.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Renderable.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/Card.h"
#include "game/cards/CardList.h"
#include "game/cards/components/CardGlow.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "game/core/InputManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"
#include "services/AdManager.h"
#include "game/tutorials/TutorialPresence.h"

namespace Cards {

using Core::Events::CoreEvents;
using engine::Ref;

namespace {

// Read from the player manager at the moment of asking; without one the stock counts as 0, so no
// cards are made.
int Stock() { return Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetWildCards() : 0; }

bool OfferIsDue() { return Stock() <= 0 && Services::AdManager::Instance().IsRewardedAdAvailable(); }

}  // namespace

// --- creation and subscriptions

void WildCardSlot::OnCreate() {
    MyTransform = &GetTransform();
    _myBoxCollider = GetComponent<engine::BoxCollider>();
    _mySpriteRenderer = GetComponent<engine::SpriteRenderer>();
    _myCardGlow = GetComponent<CardComponents::CardGlow>();
    // Taken before ShowStock, which puts this picture up. Without a usable catalogue the sprite
    // already on the renderer serves as the empty look.
    const CardList* catalogue = CardList::Instance;
    if (catalogue && catalogue->HasType(0)) _emptySprite = catalogue->CardTypes[0].CardFrontSprite;
    else if (engine::SpriteRenderer* picture = _mySpriteRenderer.Get()) _emptySprite = picture->Sprite;
    ShowStock();
    // Remembered before the offer can hide the number, since DisableRewardedClick puts this tint
    // back.
    if (CardComponents::BombCards::BombCounterLabel* counter = CounterTMP.Get())
        if (auto* quad = counter->GetComponent<engine::QuadRenderer>()) _initCounterTmpColor = quad->GetMaterial().Tint;
    // The slot's own collider is the offer's: off until the offer is on.
    if (engine::BoxCollider* collider = _myBoxCollider.Get()) collider->SetEnabled(false);
    if (OfferIsDue()) EnableRewardedClick();
}

void WildCardSlot::OnActivate() { RegisterEvents(); }

void WildCardSlot::OnDeactivate() { UnRegisterEvents(); }

void WildCardSlot::RegisterEvents() {
    CoreEvents::OnLevelStarted.AddListener(this, &WildCardSlot::OnLevelStart);
    CoreEvents::OnRemainingWildCardSet.AddListener(this, &WildCardSlot::OnRemainingWildCardSet);
    CoreEvents::OnWildCardAdded.AddListener(this, &WildCardSlot::OnWildCardAdded);
    Events::ComboManagerEvents::AddWildCard.AddListener(this, &WildCardSlot::OnComboManagerAddWildCard);
    Events::CardEvents::OnCardUsedFromWildCardSlot.AddListener(this, &WildCardSlot::OnCardRemovedFromWildCardSlot);
    CoreEvents::OnInGameCameraSizeSet.AddListener(this, &WildCardSlot::OnInGameCameraSizeSet);
    Services::AdManager::Instance().OnRewardedVideoAvailable.AddListener(this, &WildCardSlot::OnRewardedVideoAvailable);
}

void WildCardSlot::UnRegisterEvents() {
    CoreEvents::OnLevelStarted.RemoveListener(this, &WildCardSlot::OnLevelStart);
    CoreEvents::OnRemainingWildCardSet.RemoveListener(this, &WildCardSlot::OnRemainingWildCardSet);
    CoreEvents::OnWildCardAdded.RemoveListener(this, &WildCardSlot::OnWildCardAdded);
    Events::ComboManagerEvents::AddWildCard.RemoveListener(this, &WildCardSlot::OnComboManagerAddWildCard);
    Events::CardEvents::OnCardUsedFromWildCardSlot.RemoveListener(this, &WildCardSlot::OnCardRemovedFromWildCardSlot);
    CoreEvents::OnInGameCameraSizeSet.RemoveListener(this, &WildCardSlot::OnInGameCameraSizeSet);
    Services::AdManager::Instance().OnRewardedVideoAvailable.RemoveListener(this, &WildCardSlot::OnRewardedVideoAvailable);
}

// --- public operations

void WildCardSlot::Disable() {
    // While this is set EnableRewardedClick does nothing, so an advertisement becoming ready
    // cannot bring the offer up on a hidden slot.
    _isDisabled = true;
    for (const Ref<Card>& card : SpawnedWildCards)
        if (card) card->SetInputLocked(true);
    DisableRewardedClick();
    SetPicturesShown(false);
}

void WildCardSlot::Enable() {
    _isDisabled = false;
    for (const Ref<Card>& card : SpawnedWildCards)
        if (card) card->SetInputLocked(false);
    SetPicturesShown(true);
}

void WildCardSlot::SetPicturesShown(bool shown) {
    // The slot's picture, its counter and the counter's badge; waiting wild cards are no children.
    for (engine::Renderable* picture : GetObject().GetComponentsInChildren<engine::Renderable>(true))
        picture->SetEnabled(shown);
}

void WildCardSlot::GlowYellow() {
    if (CardComponents::CardGlow* glow = _myCardGlow.Get()) glow->GlowYellow();
}

void WildCardSlot::StopGlow() {
    if (CardComponents::CardGlow* glow = _myCardGlow.Get()) glow->StopGlow();
}

// --- the stock

void WildCardSlot::OnLevelStart() { SpawnPlayerWildCards(); }

void WildCardSlot::SpawnPlayerWildCards() {
    // The baseline for OnRemainingWildCardSet: with a stock of 3 three cards are made here, and a
    // later event of 4 makes one more.
    _currentWildCardAmount = Stock();
    for (int i = 0; i < _currentWildCardAmount; ++i) CreateNewWildCard();
}

void WildCardSlot::CreateNewWildCard() {
    if (Stock() <= 0) return;
    if (_isRewardedClickEnabled) DisableRewardedClick();
    engine::SceneObject* object = GetWorld().Instantiate(WildCardPrefab);
    Card* card = object ? object->GetComponent<Card>() : nullptr;
    if (!card) {
        engine::Log::Error("The wild card slot's template \"" + WildCardPrefab + "\" makes no card; a wild card is missing");
        if (object) GetWorld().Destroy(*object);
        return;
    }
    card->MyTransform->SetPosition(MyTransform->Position());
    card->MyTransform->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    card->CreateSpecificCard(WildCardTypeID, CardPlace::WildCardSlot, false, SpawnedWildCardLayerZ);
    // One earned while the slot is out of play waits locked until the slot comes back.
    if (_isDisabled) card->SetInputLocked(true);
    SpawnedWildCards.emplace_back(card);
    ShowStock();
}

// With 2 cards known, a stock of 4 runs the loop for 2 and 3, making two cards; a stock of 1 does
// not run it at all.
void WildCardSlot::OnRemainingWildCardSet(int stock) {
    // A use has already taken its card away; only a rise makes new ones.
    for (int i = _currentWildCardAmount; i < stock; ++i) CreateNewWildCard();
    // Set on a fall too, so that a rise from 1 back to 2 afterwards makes one card.
    _currentWildCardAmount = stock;
}

// The amount does not matter: a gain brings a disabled slot back and unlocks its waiting cards.
void WildCardSlot::OnWildCardAdded(int) { Enable(); }

// The card object is not made here; the slot makes it when OnRemainingWildCardSet reports the
// higher stock.
void WildCardSlot::OnComboManagerAddWildCard() {
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) player->AddWildCard(1);
}

void WildCardSlot::OnCardRemovedFromWildCardSlot(Card* card) { RemoveCardFromWildCardList(card); }

void WildCardSlot::RemoveCardFromWildCardList(Card* card) {
    // Also clears references whose card no longer exists, so they cannot keep the picture stocked.
    std::erase_if(SpawnedWildCards, [card](const Ref<Card>& entry) { return !entry || entry == card; });
    // Spent before the check below, which reads the stock: using the last card takes 1 to 0, and
    // the offer can come on at once.
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) player->SpendWildCard(1);
    if (OfferIsDue()) EnableRewardedClick();
    ShowStock();
}

void WildCardSlot::ShowStock() {
    engine::SpriteRenderer* picture = _mySpriteRenderer.Get();
    if (!picture) return;
    const bool stocked = !SpawnedWildCards.empty() && StockedSprite;
    picture->Sprite = stocked ? StockedSprite : _emptySprite;
}

// Worked out again when the camera's size is set, since the same world position then falls on
// another screen point.
void WildCardSlot::OnInGameCameraSizeSet() {
    if (engine::Camera* camera = engine::Camera::Main()) MyScreenPos = camera->WorldToScreenPoint(MyTransform->Position());
    else engine::Log::Warning("There is no active main camera!");
}

// --- the offer

void WildCardSlot::OnRewardedVideoAvailable(bool available) {
    // The event already says an advertisement is ready, so just the stock is checked. A false
    // value leaves a standing offer up; OnPointerDown asks again before showing anything.
    if (available && Stock() <= 0) EnableRewardedClick();
}

void WildCardSlot::EnableRewardedClick() {
    if (Tutorials::IsTutorialRunning() || _isDisabled) return;
    if (engine::SpriteRenderer* background = CounterBGSpriteRenderer.Get()) background->Sprite = CounterRewardedBGSprite;
    if (engine::BoxCollider* collider = _myBoxCollider.Get()) collider->SetEnabled(true);
    // Hides the number through its tint alone; the label itself stays enabled.
    SetCounterColor(engine::Color::Clear());
    _isRewardedClickEnabled = true;
}

void WildCardSlot::DisableRewardedClick() {
    if (engine::SpriteRenderer* background = CounterBGSpriteRenderer.Get()) background->Sprite = CounterNormalBGSprite;
    if (engine::BoxCollider* collider = _myBoxCollider.Get()) collider->SetEnabled(false);
    SetCounterColor(_initCounterTmpColor);
    _isRewardedClickEnabled = false;
}

void WildCardSlot::SetCounterColor(const engine::Color& color) {
    if (CardComponents::BombCards::BombCounterLabel* counter = CounterTMP.Get())
        if (auto* quad = counter->GetComponent<engine::QuadRenderer>()) quad->GetMaterial().Tint = color;
}

void WildCardSlot::OnPointerDown() {
    // A closed gate also keeps a second request out while an advertisement runs.
    const Core::InputManager* gate = Core::InputManager::Instance;
    if (gate && !gate->CanInput()) return;
    Services::AdManager& ads = Services::AdManager::Instance();
    // Readiness can lapse and a tutorial can start after the offer came up, so both are asked
    // anew.
    if (!ads.IsRewardedAdAvailable() || Tutorials::IsTutorialRunning()) return;
    // Paired with OnInGameRewardedADFinished, which the result handler raises whether or not the
    // reward was earned.
    CoreEvents::OnInGameRewardedADStarted.Invoke();
    ads.ShowRewardedAd(RewardedAdSource, &WildCardSlot::OnAddWildCardRewardedResult);
}

// Being static, it touches no slot: the reward goes to the player manager, and a slot still
// listening makes the card from the stock event.
void WildCardSlot::OnAddWildCardRewardedResult(bool rewarded) {
    CoreEvents::OnInGameRewardedADFinished.Invoke();
    // The new wild card object switches the offer off.
    if (rewarded)
        if (Core::PlayerManager* player = Core::PlayerManager::Instance) player->AddWildCard(1);
}

}  // namespace Cards
