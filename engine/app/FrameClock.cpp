/*
 * Measures frame steps on a steady clock, which changes to the system time do not disturb, and
 * works out the sleep left after a frame.
 */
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

double FrameClock::SpareTime(double frameStart, double now, int targetFrameRate, bool vsync) const {
    if (_fixed || targetFrameRate <= 0) return 0.0;
    double used = now - frameStart;
    if (vsync && used >= ShortestRefresh) return 0.0;
    // At a target of 60, a frame that used 0.010 s leaves about 0.0067 s.
    return std::max(0.0, 1.0 / targetFrameRate - used);
}

}  // namespace engine
