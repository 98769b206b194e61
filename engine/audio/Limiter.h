#pragma once
#include <array>
#include <cstddef>

namespace engine {

// Keeps the stereo mix under full scale without clicks. The sound is held back a few
// milliseconds, so the gain has already bent down smoothly when a loud peak comes out, and
// it rises again slowly once the peak has passed. Quiet sound passes unchanged, only later.
class Limiter {
public:
    static constexpr float Ceiling = 0.977f;  // -0.2 dBFS
    static constexpr size_t LookAhead = 128;  // frames: under 3 ms at 44.1 kHz
    static constexpr float ReleaseSeconds = 0.1f;

    explicit Limiter(int sampleRate);
    // Interleaved stereo, in place; what comes out went in LookAhead frames earlier.
    void Process(float* stereo, size_t frames);
    // The gain given to the last frame that came out.
    float Gain() const { return _gain; }

private:
    float Needed() const;

    std::array<float, 2 * LookAhead> _delayed{};
    // The gain each of the last LookAhead + 1 frames needs, and how long ago one needed less than 1.
    std::array<float, LookAhead + 1> _needs{};
    size_t _sinceLoud = LookAhead + 1;
    // The smoothed gains of the last LookAhead frames, whose mean is applied.
    std::array<float, LookAhead> _envelope{};
    double _envelopeSum = LookAhead;
    float _held = 1.0f;
    float _gain = 1.0f;
    float _release;
    size_t _at = 0;
};

}  // namespace engine
