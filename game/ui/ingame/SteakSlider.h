#pragma once
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class SceneObject;
class UIImage;
}  // namespace engine

namespace Cards {
class HandSlot;
}

namespace UI::InGame {

// The five-segment bar above the hand slot that carries a merge streak: one segment per merge,
// starting again after every fifth, when a small wild card flies from it to the wild card slot
// to show the one the streak has earned. It hides when the streak breaks and when the level ends.
class SteakSlider : public engine::Component {
public:
    static constexpr int MaxStreakAmount = 5;
    static constexpr float WildCardFlightDuration = 1.0f;
    static constexpr float WildCardFlightScale = 2.0f;

    // --- set in the scene
    std::array<engine::Ref<engine::UIImage>, MaxStreakAmount> FillImages;  // first to fifth
    std::string WildCardInUI;  // template of the flying picture

    void Show();
    void Hide();
    void SetCurrentStreakAmount(int amountToSet);
    void IncreaseStreak(int amount) { SetCurrentStreakAmount(amount); }
    void ResetStreak() { SetCurrentStreakAmount(0); }
    void AddWildCard();
    int GetCurrentStreakAmount() const { return _currentStreakAmount; }
    const glm::vec3& GetWildCardSlotScreenPoint() const { return _wildCardSlotScreenPoint; }

protected:
    // Takes the camera and every picture of the bar, then starts empty and hidden.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Notes where the wild card slot shows; the flights aim there.
    void OnStart() override;

private:
    // Where the wild card slot and the streak's hand slot show, read again whenever the table
    // camera has fitted the screen anew.
    void OnInGameCameraSizeSet();
    void AimAtWildCardSlot();
    void FollowStreakSlot();
    void OnStreakStarted(Cards::HandSlot* handSlot);
    void OnStreakBroken();
    void OnLevelEnded();
    void OnNewWildCardSeqComplete(engine::SceneObject* newWildCard);
    void Tint(float alpha);

    int _currentStreakAmount = 0;
    engine::Ref<engine::Camera> _mainCam;
    glm::vec3 _wildCardSlotScreenPoint{0.0f};
    engine::Ref<Cards::HandSlot> _streakSlot;
    std::vector<engine::Ref<engine::UIImage>> _myChildImages;
};

}  // namespace UI::InGame
