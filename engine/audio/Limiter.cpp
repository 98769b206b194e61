#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate) : _release(1.0f - std::exp(-1.0f / (ReleaseSeconds * static_cast<float>(sampleRate)))) {
    _needs.fill(1.0f);
    _envelope.fill(1.0f);
}

// The lowest gain wanted by any frame still within reach of the one going out.
float Limiter::Needed() const {
    if (_sinceLoud > LookAhead) return 1.0f;
    return *std::min_element(_needs.begin(), _needs.end());
}

// Each frame's gain is the mean of LookAhead smoothed gains, each of them no higher than what
// the frame going out needs: so that frame stays under the ceiling, and the gain never jumps.
void Limiter::Process(float* stereo, size_t frames) {
    for (size_t f = 0; f < frames; ++f) {
        float& left = stereo[2 * f];
        float& right = stereo[2 * f + 1];
        const float peak = std::max(std::fabs(left), std::fabs(right));
        const float need = peak > Ceiling ? Ceiling / peak : 1.0f;
        _needs[_at % _needs.size()] = need;
        _sinceLoud = need < 1.0f ? 0 : _sinceLoud + 1;

        _held = std::min(Needed(), _held + (1.0f - _held) * _release);

        const size_t slot = _at % LookAhead;
        _envelopeSum += static_cast<double>(_held) - _envelope[slot];
        _envelope[slot] = _held;
        _gain = std::min(1.0f, static_cast<float>(_envelopeSum / LookAhead));

        const float inLeft = left, inRight = right;
        left = _delayed[2 * slot] * _gain;
        right = _delayed[2 * slot + 1] * _gain;
        _delayed[2 * slot] = inLeft;
        _delayed[2 * slot + 1] = inRight;
        ++_at;
    }
}

}  // namespace engine
