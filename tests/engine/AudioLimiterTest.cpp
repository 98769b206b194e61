/*
 * Feeds generated stereo through the Limiter and checks its output and gain frame by frame. Quiet
 * sound must come out unchanged but delayed by the look-ahead, and loud sound must stay under the
 * ceiling while the gain moves gradually. Helpers build the input from a function of the frame
 * number and pass it through one limiter in pieces, optionally recording the gain.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <vector>

#include "engine/audio/Limiter.h"
#include "CaseName.h"

namespace {

using engine::Limiter;

constexpr int Rate = 44100;
constexpr size_t Delay = Limiter::LookAhead;

// Interleaved stereo of `frames` frames, both sides given by the function of the frame.
std::vector<float> Stereo(size_t frames, const std::function<float(size_t)>& at) {
    // Two values per frame, left then right, so frame f sits at 2f and 2f + 1.
    std::vector<float> s(2 * frames);
    for (size_t f = 0; f < frames; ++f) s[2 * f] = s[2 * f + 1] = at(f);
    return s;
}

float Sine(size_t f, float hz, float amplitude) {
    return amplitude * std::sin(2.0f * 3.14159265f * hz * static_cast<float>(f) / Rate);
}

// Runs the sound through in buffers of an awkward size, as a device asks for them.
std::vector<float> Limited(std::vector<float> s, std::vector<float>* gains = nullptr) {
    // One limiter serves the whole sound, since it carries delayed frames and its gain from one
    // call to the next.
    Limiter limiter(Rate);
    const size_t frames = s.size() / 2;
    for (size_t f = 0; f < frames; f += 300) {
        // The last piece may be shorter: 4000 frames make thirteen pieces of 300 and one of 100.
        const size_t n = std::min<size_t>(300, frames - f);
        if (!gains) {
            limiter.Process(s.data() + 2 * f, n);
            continue;
        }
        // Fed one frame at a time, so that gains[i] is the gain right after frame i; a larger
        // piece would show only its last gain.
        for (size_t i = 0; i < n; ++i) {
            limiter.Process(s.data() + 2 * (f + i), 1);
            gains->push_back(limiter.Gain());
        }
    }
    return s;
}

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

TEST(AudioLimiterTest, SoundBelowTheCeilingComesOutUnchangedOnlyLater) {
    const auto in = Stereo(4000, [](size_t f) { return Sine(f, 440.0f, 0.9f); });
    const auto out = Limited(in);
    // The delay counts frames while the index counts interleaved samples, hence the factor of two.
    for (size_t i = 0; i < 2 * Delay; ++i) EXPECT_EQ(out[i], 0.0f);
    for (size_t i = 2 * Delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], in[i - 2 * Delay]) << i;
}

struct LoudCase {
    const char* Name;
    std::function<float(size_t)> At;
};
// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// case.
void PrintTo(const LoudCase& c, std::ostream* out) { *out << c.Name; }

class AudioLimiterLoudTest : public ::testing::TestWithParam<LoudCase> {};

// The gain bends no faster than the look-ahead allows, so it never clicks.
TEST_P(AudioLimiterLoudTest, NeverGoesBeyondTheCeilingAndBendsItsGainSmoothly) {
    std::vector<float> gains;
    const auto out = Limited(Stereo(Rate / 2, GetParam().At), &gains);
    EXPECT_LE(Peak(out), Limiter::Ceiling + 1e-6f);
    float steepest = 0.0f;
    for (size_t i = 1; i < gains.size(); ++i) steepest = std::max(steepest, std::fabs(gains[i] - gains[i - 1]));
    // A change of at most 1 / Delay per frame means that even a drop from full gain to none would
    // be spread over the whole look-ahead.
    EXPECT_LE(steepest, 1.0f / Delay + 1e-6f);
    // Shows that the limiter did act: a gain fixed at 1 would pass the smoothness check too.
    EXPECT_LT(*std::min_element(gains.begin(), gains.end()), 1.0f);
}

// The close spikes come every 50 frames and climb from 1.0 to 4.0 in steps of 0.5 before starting
// over, so a higher one arrives while the gain is still answering the last. The two tones, 5 Hz
// apart, swell to 1.4 five times a second.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioLimiterLoudTest,
    ::testing::Values(
        LoudCase{"a loud low tone", [](size_t f) { return Sine(f, 110.0f, 2.5f); }},
        LoudCase{"a sudden step to four times full scale", [](size_t f) { return f < 5000 ? 0.2f : 4.0f; }},
        LoudCase{"a single spike in quiet sound",
                 [](size_t f) { return f == 9000 ? 3.0f : Sine(f, 300.0f, 0.5f); }},
        LoudCase{"spikes closer together than the look-ahead",
                 [](size_t f) { return f % 50 == 0 ? 1.0f + static_cast<float>(f % 350) / 100.0f : 0.3f; }},
        LoudCase{"two tones beating past full scale",
                 [](size_t f) { return Sine(f, 440.0f, 0.7f) + Sine(f, 445.0f, 0.7f); }}),
    ByCaseName{});

TEST(AudioLimiterTest, TheGainComesBackOnceTheLoudPartHasPassed) {
    std::vector<float> gains;
    const size_t loud = Rate / 10;
    const auto out = Limited(Stereo(Rate, [&](size_t f) { return f < loud ? Sine(f, 220.0f, 2.0f) : Sine(f, 220.0f, 0.3f); }), &gains);
    // An amplitude of 2.0 needs a gain of half the ceiling. The delay means loud frames are still
    // coming out at this index, so the gain must still be low.
    EXPECT_LT(gains[loud], 0.6f);
    // The quiet part needs no reduction, so within 0.3 s, or 13230 frames, the gain must be nearly
    // back to 1.
    EXPECT_GT(gains[loud + static_cast<size_t>(0.3f * Rate)], 0.95f);
    EXPECT_GT(gains.back(), 0.999f);
    EXPECT_LE(Peak(out), Limiter::Ceiling + 1e-6f);
}

}  // namespace
