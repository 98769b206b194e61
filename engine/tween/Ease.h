#pragma once

namespace engine {

// Shape of a tween's progress over time. Tweens that name none use OutQuad.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

// The eased progress for a linear progress t in 0..1: exactly 0 at 0 and exactly 1 at 1.
// Back and elastic curves overshoot in between.
float ApplyEase(Ease ease, float t);

}  // namespace engine
