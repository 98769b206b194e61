/*
 * Keeps the 2048 row's dots and reward picture in step with the combo events. Each completion
 * starts an AddStreak routine, which aims the point particles at once and changes the row only
 * after DotFillDelay. Two rewards are tracked apart: _currentReward is the one announced and
 * pictured, _lastGivenReward the one just paid, whose animation runs with the third dot. The
 * paying event must therefore arrive before that delay is over.
 */
#include "game/ui/ingame/Streak2048UIManager.h"

#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "game/cards/DiscardSlot.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/ComboManagerEvents.h"
#include "game/core/events/Streak2048UIManagerEvents.h"

namespace UI::InGame {

using Cards::Rewards2048;
using Cards::Events::ComboManagerEvents;

void Streak2048UIManager::OnCreate() {
    if (engine::Canvas* canvas = GetObject().GetComponentInParent<engine::Canvas>()) _inGameUICanvasTrans = &canvas->GetObject();
    _mainCam = engine::Camera::Main();
    if (engine::SceneObject* picture = WildCardReward.Get()) _wildCardRewardTransform = &picture->GetTransform();
    if (engine::SceneObject* picture = DiscardReward.Get()) _discardRewardTransform = &picture->GetTransform();
    Instance = this;
}

void Streak2048UIManager::OnActivate() {
    // Set again here because OnDeactivate clears it and OnCreate does not run on a later
    // activation.
    Instance = this;
    ComboManagerEvents::OnNewStreak2048RewardSet.AddListener(this, &Streak2048UIManager::OnNewStreak2048RewardSet);
    ComboManagerEvents::OnStreak2048Added.AddListener(this, &Streak2048UIManager::OnStreak2048Added);
    ComboManagerEvents::OnWildCardReward.AddListener(this, &Streak2048UIManager::OnWildCardReward);
    ComboManagerEvents::OnDiscardReward.AddListener(this, &Streak2048UIManager::OnDiscardReward);
    ComboManagerEvents::OnCoinReward.AddListener(this, &Streak2048UIManager::OnCoinReward);
}

void Streak2048UIManager::OnDeactivate() {
    // Cleared only if it is still this display, so one that has since taken over is not wiped out.
    if (Instance == this) Instance = nullptr;
    ComboManagerEvents::OnNewStreak2048RewardSet.RemoveListener(this, &Streak2048UIManager::OnNewStreak2048RewardSet);
    ComboManagerEvents::OnStreak2048Added.RemoveListener(this, &Streak2048UIManager::OnStreak2048Added);
    ComboManagerEvents::OnWildCardReward.RemoveListener(this, &Streak2048UIManager::OnWildCardReward);
    ComboManagerEvents::OnDiscardReward.RemoveListener(this, &Streak2048UIManager::OnDiscardReward);
    ComboManagerEvents::OnCoinReward.RemoveListener(this, &Streak2048UIManager::OnCoinReward);
}

void Streak2048UIManager::OnStart() { AimPointParticlesAt(1); }

void Streak2048UIManager::OnNewStreak2048RewardSet(Rewards2048 reward) {
    // Only the first reward is pictured at once. If Coin is announced first and Discard next, the
    // coin picture stays until the third dot's delay ends.
    const Rewards2048 previous = _currentReward;
    _currentReward = reward;
    // Later announcements are shown when the paid row's last dot fills.
    if (previous == Rewards2048::None) RefreshRewardImg();
}

void Streak2048UIManager::OnStreak2048Added(int count) { StartRoutine(AddStreak(count)); }

// Steps count from 1, so step 2 gives index 1. A step outside the row, such as 0 or 4 with three
// dots, gives the first dot, and an empty list gives null.
engine::UIImage* Streak2048UIManager::DotFor(int count) const {
    const size_t index = count >= 1 && static_cast<size_t>(count) <= DotImages.size() ? static_cast<size_t>(count - 1) : 0;
    return index < DotImages.size() ? DotImages[index].Get() : nullptr;
}

// Without a dot or a camera the previous target stays in place.
void Streak2048UIManager::AimPointParticlesAt(int count) {
    engine::UIImage* dot = DotFor(count);
    engine::Camera* camera = _mainCam.Get();
    if (!dot || !camera) return;
    PointParticlesMovePos = camera->ScreenToWorldPoint(dot->GetTransform().Position());
}

engine::Routine Streak2048UIManager::AddStreak(int count) {
    // Done before the wait, so the particles have their target while they fly.
    AimPointParticlesAt(count);
    co_await engine::Seconds{DotFillDelay};
    // A full row stays visible until the next row's first dot fills, and is emptied just before
    // that.
    if (count == 1) ResetDotImages();
    if (count == 3) {
        // The picture changes to the next reward here, while the card that flies below is the one
        // already paid.
        RefreshRewardImg();
        switch (_lastGivenReward) {
            // Coins have no card to fly, so this case only raises an event.
            case Rewards2048::Coin: Events::Streak2048UIManagerEvents::DoCoinRewardAnim.Invoke(); break;
            case Rewards2048::Discard: DoDiscardRewardAnim(); break;
            case Rewards2048::WildCard: DoWildCardRewardAnim(); break;
            case Rewards2048::None: break;
        }
    }
    // A step outside the row fills no dot, whereas DotFor would fall back to the first.
    if (count >= 1 && static_cast<size_t>(count) <= DotImages.size())
        if (engine::UIImage* dot = DotImages[static_cast<size_t>(count - 1)].Get()) dot->Sprite = DotFullSprite;
}

// The reward is turned into an object name because SetRewardImgActive picks by name. None leaves
// the pictures as they are.
void Streak2048UIManager::RefreshRewardImg() {
    const auto nameOf = [](const engine::Ref<engine::SceneObject>& picture) { return picture ? picture->Name : std::string(); };
    switch (_currentReward) {
        case Rewards2048::Coin: SetRewardImgActive(nameOf(CoinReward)); break;
        case Rewards2048::Discard: SetRewardImgActive(nameOf(DiscardReward)); break;
        case Rewards2048::WildCard: SetRewardImgActive(nameOf(WildCardReward)); break;
        case Rewards2048::None: break;
    }
}

void Streak2048UIManager::SetRewardImgActive(const std::string& gameObjectName) {
    for (const auto* picture : {&WildCardReward, &DiscardReward, &CoinReward})
        if (engine::SceneObject* object = picture->Get()) object->SetActive(false);
    // A second pass, after all three are off, so that an earlier match is not switched off again.
    // The pictures need distinct names, or two would show together; a name that matches none
    // leaves all hidden.
    for (const auto* picture : {&WildCardReward, &DiscardReward, &CoinReward})
        if (engine::SceneObject* object = picture->Get(); object && object->Name == gameObjectName) object->SetActive(true);
}

void Streak2048UIManager::ResetDotImages() {
    for (const auto& dot : DotImages)
        if (engine::UIImage* image = dot.Get()) image->Sprite = DotEmptySprite;
}

void Streak2048UIManager::DoDiscardRewardAnim() {
    engine::Log::Info("DoDiscardAnim");
    DoRewardAnim(DiscardRewardAnimPrefab, _discardRewardTransform, Cards::DiscardSlot::MyScreenPos);
}

void Streak2048UIManager::DoWildCardRewardAnim() {
    engine::Log::Info("DoWildCardAnim");
    DoRewardAnim(WildcardRewardAnimPrefab, _wildCardRewardTransform, Cards::WildCardSlot::MyScreenPos);
}

void Streak2048UIManager::DoRewardAnim(const std::string& prefab, engine::Transform* from, const glm::vec3& slotScreenPos) {
    engine::SceneObject* canvas = _inGameUICanvasTrans.Get();
    engine::SceneObject* card = canvas ? GetWorld().Instantiate(prefab, canvas) : nullptr;
    if (!card) return;
    engine::Transform& transform = card->GetTransform();
    // Without a source picture the card starts where its prefab puts it.
    if (from) {
        transform.SetPosition(from->Position());
        transform.SetRotation(from->Rotation());
    }
    // The card keeps its own z, so it moves only across the screen towards the slot.
    const glm::vec3 end(slotScreenPos.x, slotScreenPos.y, transform.Position().z);
    engine::Ref<engine::SceneObject> flown(card);
    engine::Sequence& flight = engine::Tweens::NewSequence();
    flight.Insert(0.0f, engine::Tweens::Move(transform, end, RewardAnimDuration));
    // Growing, moving and turning all start at 0 and last equally long. A card 100 wide ends 250
    // wide; one without a UIRect only moves and turns.
    if (engine::UIRect* rect = card->GetComponent<engine::UIRect>()) {
        engine::Ref<engine::UIRect> sized(rect);
        flight.Insert(0.0f, engine::Tweens::To<glm::vec2>(
                                *rect, [sized] { return sized->Size(); }, [sized](const glm::vec2& size) { sized->SetSize(size); },
                                rect->Size() * RewardCardToRealSizeMulti, RewardAnimDuration));
    }
    flight.Insert(0.0f, engine::Tweens::Rotate(transform, glm::vec3(0.0f, 0.0f, RewardCardToRealRotZ), RewardAnimDuration));
    // The callback holds only the card's reference and not this display, so it can finish after
    // the display is gone.
    flight.OnComplete([flown] { OnDiscardRewardAnimComplete(flown.Get()); });
}

void Streak2048UIManager::OnDiscardRewardAnimComplete(engine::SceneObject* discardRewardAnim) {
    // The world is reached through the card because this method is static and has no display to
    // ask.
    if (discardRewardAnim) discardRewardAnim->GetWorld().Destroy(*discardRewardAnim);
}

}  // namespace UI::InGame
