/*
 * Renders voices from a Mixer into plain memory and checks the stereo floats that come out: how
 * long a voice sounds, its level on either side, its glides, the voice limit and the peak of the
 * sum. Samples are interleaved, so 2 * f is the left side of frame f. The fixture's Render drops
 * the limiter's delay on its first call, so voices started before it are heard from frame 0. A
 * voice started or changed later is heard Delay frames into the next render. Update runs before a
 * test expects finished voices to be gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Limiter.h"
#include "engine/audio/Mixer.h"
#include "engine/AudioTestSupport.h"

namespace {

using engine::Limiter;
using engine::Mixer;

constexpr int Rate = 1000;  // a low rate keeps the lengths exact
// Counted in frames, not seconds, so the same value serves the 44100 mixer below.
constexpr size_t Delay = Limiter::LookAhead;

// The right side of a stereo clip is the left negated, so swapped sides or a mono mixdown would
// show.
engine::AudioClipPtr Constant(size_t frames, float level, int channels = 1) {
    std::vector<float> samples(frames * channels, level);
    if (channels == 2)
        for (size_t f = 0; f < frames; ++f) samples[2 * f + 1] = -level;
    return std::make_shared<engine::AudioClip>("constant", Rate, channels, std::move(samples));
}

class AudioMixerTest : public ::testing::Test {
protected:
    // The next frames of the mix; the limiter's delay is left out, so frame 0 is the first
    // frame after the voices started.
    std::vector<float> Render(size_t frames) {
        if (!_primed) {
            std::vector<float> skipped(2 * Delay);
            mixer.Render(skipped.data(), Delay);
            _primed = true;
        }
        std::vector<float> out(2 * frames);
        mixer.Render(out.data(), frames);
        return out;
    }
    // Frames from the first sounding one to the last (within a cap).
    size_t SoundingFrames(size_t cap = 10000) {
        // Silence inside the span counts as sounding. With no sound at all, first stays at cap and
        // last at 0, which gives 0.
        const auto out = Render(cap);
        size_t first = cap, last = 0;
        for (size_t f = 0; f < cap; ++f)
            if (out[2 * f] != 0.0f || out[2 * f + 1] != 0.0f) {
                first = std::min(first, f);
                last = f + 1;
            }
        return last > first ? last - first : 0;
    }

    Mixer mixer{Rate};

private:
    bool _primed = false;
};

TEST_F(AudioMixerTest, AVoiceSoundsForItsClipLengthOverItsPitch) {
    struct Case {
        size_t Frames;
        float Pitch;
        size_t Sounding;
    };
    for (Case c : {Case{400, 1.0f, 400}, Case{400, 2.0f, 200}, Case{300, 0.5f, 600}, Case{100, 1.25f, 80}}) {
        mixer.Start(Constant(c.Frames, 0.25f), c.Pitch, 1.0f, false);
        // From the second case on the delay is no longer skipped and the clip begins late, so the
        // span from first to last sound is measured, not the end. 300 frames at pitch 0.5 give
        // 600, 100 at 1.25 give 80.
        EXPECT_NEAR(static_cast<double>(SoundingFrames()), static_cast<double>(c.Sounding), 1.0) << c.Frames << " at " << c.Pitch;
        mixer.Update();
        EXPECT_EQ(mixer.VoiceCount(), 0u);
    }
}

TEST_F(AudioMixerTest, MonoSoundsOnBothSidesAtItsVolumeAndStereoKeepsItsSides) {
    mixer.Start(Constant(200, 0.5f), 1.0f, 0.4f, false);
    auto out = Render(100);
    // Samples 20 and 21 are the two sides of frame 10: 0.5 at volume 0.4 is 0.2.
    EXPECT_FLOAT_EQ(out[20], 0.2f);
    EXPECT_FLOAT_EQ(out[21], 0.2f);
    mixer.Start(Constant(200, 0.3f, 2), 1.0f, 1.0f, false);
    out = Render(Delay + 50);
    // Frame 10 of the stereo clip. The mono clip would be at its frame 110 + Delay here, so it is
    // over, and the level is 0.3 alone, only if Delay is at least 90.
    EXPECT_FLOAT_EQ(out[2 * (Delay + 10)], 0.3f);
    EXPECT_FLOAT_EQ(out[2 * (Delay + 10) + 1], -0.3f);
}

TEST_F(AudioMixerTest, ALoopPlaysOnUntilStoppedAndThenFadesOutWithoutAJump) {
    const auto voice = mixer.Start(Constant(50, 0.5f), 1.0f, 1.0f, true);
    auto out = Render(1000);
    EXPECT_FLOAT_EQ(out[2 * 999], 0.5f);
    mixer.Stop(voice);
    out = Render(Delay + 200);
    const size_t glide = static_cast<size_t>(Mixer::GlideSeconds * Rate);
    float steepest = 0.0f;
    for (size_t f = 1; f < Delay + 200; ++f) steepest = std::max(steepest, std::fabs(out[2 * f] - out[2 * f - 2]));
    // A straight fade from 0.5 to 0 over the glide. The max avoids a division by zero should the
    // glide round down to no frames.
    EXPECT_LE(steepest, 0.5f / static_cast<float>(std::max<size_t>(glide, 1)) + 1e-6f);
    EXPECT_EQ(out[2 * (Delay + 199)], 0.0f);
    mixer.Update();
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST_F(AudioMixerTest, AVolumeChangeGlidesToTheNewLevel) {
    Mixer fine(44100);
    auto clip = std::make_shared<engine::AudioClip>("held", 44100, 1, std::vector<float>(44100, 0.5f));
    const auto voice = fine.Start(clip, 1.0f, 1.0f, false);
    std::vector<float> out(2 * 2000);
    // Rendered directly, so the delay stays in: the next render opens with Delay frames mixed
    // before the volume change.
    fine.Render(out.data(), 1000);
    fine.SetVolume(voice, 0.2f);
    fine.Render(out.data(), 2000);
    const size_t glide = static_cast<size_t>(Mixer::GlideSeconds * 44100);
    // Out of the limiter's delay: the old level, a glide no steeper than full volume over the
    // glide's time, then the new level.
    EXPECT_FLOAT_EQ(out[2 * (Delay - 1)], 0.5f);
    float steepest = 0.0f;
    for (size_t f = Delay; f < Delay + glide; ++f) steepest = std::max(steepest, std::fabs(out[2 * f] - out[2 * f - 2]));
    EXPECT_LE(steepest, 0.5f / static_cast<float>(glide) + 1e-6f);
    // A quarter into the glide the level lies strictly between 0.5 and 0.5 * 0.2 = 0.1, which a
    // jump would fail.
    EXPECT_LT(out[2 * (Delay + glide / 4)], 0.5f);
    EXPECT_GT(out[2 * (Delay + glide / 4)], 0.1f);
    EXPECT_FLOAT_EQ(out[2 * (Delay + glide + 10)], 0.1f);
}

TEST_F(AudioMixerTest, VoicesBeyondTheLastOneAreSkippedWithOneLogLine) {
    PlatformLogCapture log;
    for (size_t i = 0; i < Mixer::MaxVoices + 3; ++i) mixer.Start(Constant(500, 0.01f), 1.0f, 1.0f, false);
    EXPECT_EQ(mixer.VoiceCount(), Mixer::MaxVoices);
    EXPECT_EQ(audiotest::CountLines(log, "voices are playing"), 1);
    Render(600);
    mixer.Update();
    EXPECT_EQ(mixer.VoiceCount(), 0u);
    mixer.Start(Constant(500, 0.01f), 1.0f, 1.0f, false);
    EXPECT_EQ(mixer.VoiceCount(), 1u);
}

// Thirty-two loud voices at once: the sum would reach many times full scale.
TEST_F(AudioMixerTest, TheMixNeverGoesBeyondFullScale) {
    // The pitches differ by 0.01 from voice to voice, so the tones drift against each other and
    // the peaks vary.
    for (size_t i = 0; i < Mixer::MaxVoices; ++i)
        mixer.Start(audiotest::ToneClip(0.5f, Rate), 1.0f + 0.01f * static_cast<float>(i), 1.0f, false);
    const auto out = Render(1000);
    float peak = 0.0f;
    for (float x : out) peak = std::max(peak, std::fabs(x));
    EXPECT_LE(peak, 1.0f);
    // Silence or a mix turned down too far would also stay below 1.
    EXPECT_GT(peak, 0.9f);
}

}  // namespace
