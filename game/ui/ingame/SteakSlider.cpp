/*
 * Shows a merge streak as a bar that follows the streak's hand slot, and flies a wild card picture
 * to the wild card slot. Visibility has two independent layers: each segment is enabled or
 * disabled by the count, while the opacity of the whole bar shows or hides it. Streak events drive
 * both, and a new camera fit makes the two screen positions be read again, as they depend on the
 * camera.
 */
#include "game/ui/ingame/SteakSlider.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UIImage.h"
#include "game/cards/CardManager.h"
#include "game/cards/HandSlot.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/LevelEndingAnimManagerEvents.h"

namespace UI::InGame {

using Cards::Events::ComboManagerEvents;
using Core::Events::CoreEvents;
using Core::Events::LevelEndingAnimManagerEvents;

void SteakSlider::OnCreate() {
    _mainCam = engine::Camera::Main();
    // Collected before Hide is called, because Tint works through this list. Wild card pictures
    // created later are not in it, so hiding the bar does not fade a card in flight.
    for (engine::UIImage* image : GetObject().GetComponentsInChildren<engine::UIImage>(true)) _myChildImages.emplace_back(image);
    SetCurrentStreakAmount(0);
    Hide();
}

void SteakSlider::OnActivate() {
    ComboManagerEvents::OnStreakStarted.AddListener(this, &SteakSlider::OnStreakStarted);
    ComboManagerEvents::OnStreakIncreased.AddListener(this, &SteakSlider::IncreaseStreak);
    ComboManagerEvents::OnStreakBroken.AddListener(this, &SteakSlider::OnStreakBroken);
    ComboManagerEvents::AddWildCard.AddListener(this, &SteakSlider::AddWildCard);
    LevelEndingAnimManagerEvents::StartConvertingDeckCards.AddListener(this, &SteakSlider::OnLevelEnded);
    CoreEvents::OnLevelSuccess.AddListener(this, &SteakSlider::OnLevelEnded);
    CoreEvents::OnLevelFail.AddListener(this, &SteakSlider::OnLevelEnded);
    CoreEvents::OnInGameCameraSizeSet.AddListener(this, &SteakSlider::OnInGameCameraSizeSet);
}

void SteakSlider::OnDeactivate() {
    ComboManagerEvents::OnStreakStarted.RemoveListener(this, &SteakSlider::OnStreakStarted);
    ComboManagerEvents::OnStreakIncreased.RemoveListener(this, &SteakSlider::IncreaseStreak);
    ComboManagerEvents::OnStreakBroken.RemoveListener(this, &SteakSlider::OnStreakBroken);
    ComboManagerEvents::AddWildCard.RemoveListener(this, &SteakSlider::AddWildCard);
    LevelEndingAnimManagerEvents::StartConvertingDeckCards.RemoveListener(this, &SteakSlider::OnLevelEnded);
    CoreEvents::OnLevelSuccess.RemoveListener(this, &SteakSlider::OnLevelEnded);
    CoreEvents::OnLevelFail.RemoveListener(this, &SteakSlider::OnLevelEnded);
    CoreEvents::OnInGameCameraSizeSet.RemoveListener(this, &SteakSlider::OnInGameCameraSizeSet);
}

void SteakSlider::OnStart() { AimAtWildCardSlot(); }

void SteakSlider::OnInGameCameraSizeSet() {
    AimAtWildCardSlot();
    FollowStreakSlot();
}

// On failure the point keeps its earlier value, which is zero until a first success.
void SteakSlider::AimAtWildCardSlot() {
    Cards::CardManager* cards = Cards::CardManager::Instance;
    Cards::WildCardSlot* slot = cards ? cards->WildCardSlot.Get() : nullptr;
    engine::Camera* camera = _mainCam.Get();
    if (!slot || !camera) {
        engine::Log::Warning("The streak slider finds no wild card slot or no main camera; its wild cards fly nowhere");
        return;
    }
    _wildCardSlotScreenPoint = camera->WorldToScreenPoint(slot->GetTransform().Position());
    _wildCardSlotScreenPoint.z = 0.0f;  // the screen's own plane
}

// A white tint: the bar's colours are in its pictures, and only the opacity shows or hides it.
void SteakSlider::Tint(float alpha) {
    for (const auto& image : _myChildImages)
        if (engine::UIImage* i = image.Get()) i->Color = engine::Color::White().WithAlpha(alpha);
}

void SteakSlider::Show() { Tint(1.0f); }

void SteakSlider::Hide() { Tint(0.0f); }

// Segments add up: each call switches on one more, and only a remainder of 1 clears the row first.
// Amount 3 enables the third, 5 the fifth, and 6 clears all five and enables the first again. The
// amounts must therefore arrive one by one, and must not be negative, as a negative remainder
// would index outside FillImages.
void SteakSlider::SetCurrentStreakAmount(int amountToSet) {
    _currentStreakAmount = amountToSet;
    const int segment = amountToSet % MaxStreakAmount;
    auto enable = [this](int index, bool enabled) {
        if (engine::UIImage* image = FillImages[static_cast<size_t>(index)].Get()) image->SetEnabled(enabled);
    };
    if (segment == 1) {
        for (int i = 0; i < MaxStreakAmount; ++i) enable(i, false);
        enable(0, true);
    } else if (segment == 0) {
        enable(MaxStreakAmount - 1, true);
    } else {
        enable(segment - 1, true);
    }
}

// A null hand slot keeps the last one known. The bar is moved before it is shown, so it does not
// appear at its old place.
void SteakSlider::OnStreakStarted(Cards::HandSlot* handSlot) {
    if (handSlot) _streakSlot = handSlot;
    FollowStreakSlot();
    Show();
}

// The slot is kept after a streak breaks, so a new camera fit moves the hidden bar too; before the
// first streak there is none and the bar stays put.
void SteakSlider::FollowStreakSlot() {
    if (Cards::HandSlot* slot = _streakSlot.Get()) GetTransform().SetPosition({slot->GetStreakSliderPlaceUIPos(), 0.0f});
}

void SteakSlider::OnStreakBroken() {
    SetCurrentStreakAmount(0);
    Hide();
}

// Unlike a broken streak, this leaves the count as it was. Several ending events may lead here in
// one level, and hiding again changes nothing.
void SteakSlider::OnLevelEnded() { Hide(); }

void SteakSlider::AddWildCard() {
    engine::SceneObject* picture = GetWorld().Instantiate(WildCardInUI, &GetObject());
    if (!picture) return;
    picture->SetActive(true);
    engine::Transform& transform = picture->GetTransform();
    // Read before any tween runs, so that the second half of the flight returns to the picture's
    // own size.
    const glm::vec3 scale = transform.LocalScale();
    engine::Ref<engine::SceneObject> flown(picture);
    engine::Sequence& flight = engine::Tweens::NewSequence();
    flight.Append(engine::Tweens::Move(transform, _wildCardSlotScreenPoint, WildCardFlightDuration));
    // Both scalings run alongside the move: in a flight of 1 second the picture reaches double
    // size at 0.5 and its own size again at 1.
    flight.Insert(0.0f, engine::Tweens::Scale(transform, scale * WildCardFlightScale, WildCardFlightDuration / 2));
    flight.Insert(WildCardFlightDuration / 2, engine::Tweens::Scale(transform, scale, WildCardFlightDuration / 2));
    flight.OnComplete([this, flown] { OnNewWildCardSeqComplete(flown.Get()); });
}

void SteakSlider::OnNewWildCardSeqComplete(engine::SceneObject* newWildCard) {
    if (newWildCard) GetWorld().Destroy(*newWildCard);
}

}  // namespace UI::InGame
