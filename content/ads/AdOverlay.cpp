/*
 * Runs a timed advertisement whose whole picture is computed from the seconds elapsed. A routine
 * adds up frame times and hands the total to Show, which also marks the overlay as watched once
 * the time is reached. Closing and destruction both end in Answer, which reports that mark.
 */
#include "content/ads/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

namespace content {

void AdOverlay::OnActivate() {
    if (auto* button = CloseButton.Get()) button->OnClick.AddListener(this, &AdOverlay::Close);
}

void AdOverlay::OnDeactivate() {
    if (auto* button = CloseButton.Get()) button->OnClick.RemoveListener(this, &AdOverlay::Close);
}

void AdOverlay::OnStart() {
    Show(0.0f);
    StartRoutine(Play());
}

engine::Routine AdOverlay::Play() {
    float elapsed = 0.0f;
    for (;;) {
        co_await engine::NextFrame{};
        elapsed += GetWorld().DeltaTime();
        Show(elapsed);
    }
}

void AdOverlay::Show(float elapsed) {
    if (auto* card = Card.Get()) card->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -SpinDegreesPerSecond * elapsed});
    // Capped so the bar stops at full width and the countdown at 0. After 2.5 of 5 seconds a 760
    // wide bar is 380 wide and the text reads 3, as ceil rounds up.
    const float shown = std::min(elapsed, WatchSeconds);
    if (auto* fill = BarFill.Get()) fill->SetSize({BarWidth * shown / WatchSeconds, fill->Size().y});
    if (auto* countdown = Countdown.Get())
        countdown->Text = std::to_string(static_cast<int>(std::ceil(WatchSeconds - shown)));
    if (elapsed < WatchSeconds || _watched) return;
    _watched = true;
    if (auto* countdown = Countdown.Get()) countdown->GetObject().SetActive(false);
    if (auto* label = RewardLabel.Get()) label->GetObject().SetActive(true);
}

void AdOverlay::Close() {
    Answer();
    GetWorld().Destroy(GetObject());
}

void AdOverlay::Answer() {
    if (!_finished) return;
    // Emptied before the call, so the OnDestroy that follows Close, or a callback that closes the
    // overlay again, finds nothing left to answer.
    auto finished = std::move(_finished);
    _finished = nullptr;
    finished(_watched);
}

}  // namespace content
