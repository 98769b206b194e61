#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class UIButton;
class UIRect;
class UIText;
}  // namespace engine

namespace content {

// The advertisement on screen: a card spins and a bar fills while the seconds count down; at
// the end "Reward earned!" shows. The close button works from the start; the answer (watched to
// the end or not) is given once, when the overlay closes or is destroyed.
class AdOverlay : public engine::Component {
public:
    static constexpr float WatchSeconds = 5.0f;
    static constexpr float SpinDegreesPerSecond = 90.0f;
    static constexpr const char* RewardText = "Reward earned!";

    // Parts, set by whoever builds the overlay.
    engine::Ref<engine::UIText> Countdown;
    engine::Ref<engine::UIText> RewardLabel;
    engine::Ref<engine::UIRect> Card;
    engine::Ref<engine::UIRect> BarFill;
    float BarWidth = 0.0f;
    engine::Ref<engine::UIButton> CloseButton;

    // Who hears how it ended: true when watched to the end.
    void SetFinished(std::function<void(bool)> finished) { _finished = std::move(finished); }
    bool IsWatched() const { return _watched; }
    // Answers and takes the overlay off the screen.
    void Close();

protected:
    // Listens to the close button while shown.
    void OnActivate() override;
    void OnDeactivate() override;
    // Starts the countdown before the first frame.
    void OnStart() override;
    // An overlay removed without its close button (a scene change) still answers.
    void OnDestroy() override { Answer(); }

private:
    engine::Routine Play();
    void Show(float elapsed);
    void Answer();

    std::function<void(bool)> _finished;
    bool _watched = false;
};

}  // namespace content
