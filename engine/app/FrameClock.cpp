#include "engine/app/FrameClock.h"

#include <algorithm>
#include <chrono>

namespace engine {

double FrameClock::Now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float FrameClock::Next() { return Next(Now()); }

float FrameClock::Next(double now) {
    if (_fixed) return FixedStep;
    float elapsed = _last ? static_cast<float>(now - *_last) : FixedStep;
    _last = now;
    return std::clamp(elapsed, 0.0f, LongestFrame);
}

double FrameClock::SpareTime(double frameStart, double now, int targetFrameRate) const {
    if (_fixed || targetFrameRate <= 0) return 0.0;
    double budget = 1.0 / targetFrameRate;
    double used = now - frameStart;
    // A frame much shorter than the budget was not held by vsync.
    if (used >= budget * 0.5) return 0.0;
    return budget - used;
}

}  // namespace engine
