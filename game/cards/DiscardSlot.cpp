/*
 * Spends discards on cards and, once the stock is empty, trades a rewarded advertisement for one
 * more. The stock itself lives in the player manager and is read afresh through Stock. Event
 * listeners switch the hover picture, record the slot's screen position and turn the offer's look
 * on or off. A press runs from OnPointerDown through AskForRewardedDiscard to the advertisement,
 * whose answer comes back later in a static function that holds the slot by Ref.
 */
#include "game/cards/DiscardSlot.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/cards/Card.h"
#include "game/cards/components/bomb/BombCounterLabel.h"
#include "game/core/InputManager.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CardEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/DiscardEvents.h"
#include "game/progress/PlayerManager.h"
#include "services/AdManager.h"
#include "game/tutorials/TutorialPresence.h"

namespace Cards {

using Core::Events::CoreEvents;

namespace {
// Without a player manager the stock reads as 0, so Discard refuses the card.
int Stock() { return Core::PlayerManager::Instance ? Core::PlayerManager::Instance->GetDiscards() : 0; }

engine::QuadRenderer* CounterQuad(CardComponents::BombCards::BombCounterLabel* label) {
    return label ? label->GetComponent<engine::QuadRenderer>() : nullptr;
}
}  // namespace

void DiscardSlot::OnCreate() {
    MyTransform = &GetTransform();
    _mySpriteRenderer = GetComponent<engine::SpriteRenderer>();
    InstanceID = GetObject().GetInstanceId();
    // The scene's own tint is kept before the offer can clear it; DisableRewardedClick puts it
    // back.
    if (engine::QuadRenderer* counter = CounterQuad(CounterTMP.Get())) _initCounterTmpColor = counter->GetMaterial().Tint;
    // This has to follow the reading of the tint, or the transparent colour would be remembered as
    // the normal one.
    if (OfferIsDue()) EnableRewardedClick();
}

void DiscardSlot::OnActivate() {
    Events::CardEvents::OnCardHoverOnObject.AddListener(this, &DiscardSlot::OnCardHoverOnObject);
    CoreEvents::OnRemainingDiscardSet.AddListener(this, &DiscardSlot::OnRemainingDiscardSet);
    CoreEvents::OnInGameCameraSizeSet.AddListener(this, &DiscardSlot::OnInGameCameraSizeSet);
    // An advertisement may finish loading after the stock ran out, so the slot listens for it as
    // well as checking at creation.
    Services::AdManager::Instance().OnRewardedVideoAvailable.AddListener(this, &DiscardSlot::OnRewardedVideoAvailable);
}

void DiscardSlot::OnDeactivate() {
    Events::CardEvents::OnCardHoverOnObject.RemoveListener(this, &DiscardSlot::OnCardHoverOnObject);
    CoreEvents::OnRemainingDiscardSet.RemoveListener(this, &DiscardSlot::OnRemainingDiscardSet);
    CoreEvents::OnInGameCameraSizeSet.RemoveListener(this, &DiscardSlot::OnInGameCameraSizeSet);
    Services::AdManager::Instance().OnRewardedVideoAvailable.RemoveListener(this, &DiscardSlot::OnRewardedVideoAvailable);
}

bool DiscardSlot::OfferIsDue() const { return Stock() <= 0 && Services::AdManager::Instance().IsRewardedAdAvailable(); }

bool DiscardSlot::Discard(Card* card) {
    // A stock above 0 also proves that the player manager exists, which is why it is used below
    // without a check.
    if (!card || Stock() <= 0 || card->ThisCardPlace == CardPlace::InDeck) return false;
    if (Core::SoundManager* sounds = Core::SoundManager::Instance) sounds->PlaySFX(Core::Sounds::Discard);
    Core::PlayerManager::Instance->SpendDiscards(1);
    // The stock is read again here, so listeners get the count after the spending: with 3 discards
    // before, they receive 2.
    Events::DiscardEvents::OnCardDiscarded.Invoke(Stock());
    // Spending the last one switched the offer off a moment ago; it is due now.
    if (OfferIsDue()) EnableRewardedClick();
    return true;
}

void DiscardSlot::OnCardHoverOnObject(int id) {
    engine::SpriteRenderer* picture = _mySpriteRenderer.Get();
    if (id == InstanceID) {
        // The two flags are opposites, so a repeated notice for the same state returns before the
        // picture is touched.
        if (_isSetHoverSprite) return;
        _isSetHoverSprite = true;
        _isSetActiveSprite = false;
        if (picture) picture->Sprite = HoverSprite;
    } else {
        if (_isSetActiveSprite) return;
        _isSetActiveSprite = true;
        _isSetHoverSprite = false;
        if (picture) picture->Sprite = ActiveSprite;
    }
}

// Any newly set stock takes the offer's look away; the code that still needs the offer switches it
// on again afterwards.
void DiscardSlot::OnRemainingDiscardSet(int) { DisableRewardedClick(); }

void DiscardSlot::OnInGameCameraSizeSet() {
    if (engine::Camera* camera = engine::Camera::Main()) MyScreenPos = camera->WorldToScreenPoint(MyTransform->Position());
    else engine::Log::Warning("There is no active main camera!");
}

void DiscardSlot::OnRewardedVideoAvailable(bool available) {
    if (available && Stock() <= 0) EnableRewardedClick();
}

void DiscardSlot::EnableRewardedClick() {
    // While a tutorial runs the counter keeps its normal look, matching OffersRewardedDiscard,
    // which refuses then too.
    if (Tutorials::IsTutorialRunning()) return;
    _isRewardedClickEnabled = true;
    if (engine::SpriteRenderer* background = CounterBGSpriteRenderer.Get()) background->Sprite = CounterRewardedBGSprite;
    // A clear tint hides the number without changing its text.
    SetCounterColor(engine::Color::Clear());
}

void DiscardSlot::DisableRewardedClick() {
    _isRewardedClickEnabled = false;
    if (engine::SpriteRenderer* background = CounterBGSpriteRenderer.Get()) background->Sprite = CounterNormalBGSprite;
    SetCounterColor(_initCounterTmpColor);
}

void DiscardSlot::SetCounterColor(const engine::Color& color) {
    if (engine::QuadRenderer* counter = CounterQuad(CounterTMP.Get())) counter->GetMaterial().Tint = color;
}

void DiscardSlot::OnPointerDown() { AskForRewardedDiscard(); }

bool DiscardSlot::OffersRewardedDiscard() const {
    // Judged from the present state rather than from _isRewardedClickEnabled, which records just
    // how the counter looks.
    return IsActiveAndEnabled() && OfferIsDue() && !Tutorials::IsTutorialRunning();
}

void DiscardSlot::AskForRewardedDiscard() {
    // A closed gate also keeps a second request out while an advertisement runs.
    const Core::InputManager* gate = Core::InputManager::Instance;
    if (gate && !gate->CanInput()) return;
    if (!OffersRewardedDiscard()) return;
    Services::AdManager& ads = Services::AdManager::Instance();
    // Announced before the advertisement is requested; the result handler sends the matching
    // finish notice whether or not a reward was earned.
    CoreEvents::OnInGameRewardedADStarted.Invoke();
    engine::Ref<DiscardSlot> self(this);
    ads.ShowRewardedAd(RewardedAdSource, [self](bool rewarded) { OnAddDiscardRewardedResult(self, rewarded); });
}

void DiscardSlot::OnAddDiscardRewardedResult(engine::Ref<DiscardSlot> slot, bool rewarded) {
    CoreEvents::OnInGameRewardedADFinished.Invoke();
    if (!rewarded) return;
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) player->AddDiscards(1);
    // The Ref gives null once the slot is destroyed, and then there is no counter to restore.
    if (DiscardSlot* alive = slot.Get()) alive->DisableRewardedClick();
}

}  // namespace Cards
