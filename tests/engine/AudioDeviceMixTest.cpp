#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <ostream>
#include <vector>

#include "CaseName.h"
#include "engine/AudioTestSupport.h"
#include "engine/audio/Limiter.h"
#include "engine/audio/SdlAudioBackend.h"

namespace {

using audiotest::DiskAudio;
using engine::SdlAudioBackend;

constexpr size_t Rate = DiskAudio::Rate;
constexpr float Pi = 3.14159265f;
const size_t GlideFrames = static_cast<size_t>(SdlAudioBackend::GlideSeconds * Rate);

engine::AudioClipPtr Constant(size_t frames, float level, int channels = 1) {
    std::vector<float> samples(frames * channels, level);
    if (channels == 2)
        for (size_t f = 0; f < frames; ++f) samples[2 * f + 1] = -level;
    return std::make_shared<engine::AudioClip>("constant", static_cast<int>(Rate), channels, std::move(samples));
}

// A whole number of periods, so it loops without a seam.
engine::AudioClipPtr Sine(size_t frames, float hz, float amplitude) {
    std::vector<float> samples(frames);
    for (size_t f = 0; f < frames; ++f) samples[f] = amplitude * std::sin(2.0f * Pi * hz * static_cast<float>(f) / Rate);
    return std::make_shared<engine::AudioClip>("sine", static_cast<int>(Rate), 1, std::move(samples));
}

// The same sine kept as 16-bit, stereo with its right side turned over, made as music is.
engine::AudioClipPtr Sine16Bit(size_t frames, float hz, float amplitude) {
    const auto mono = Sine(frames, hz, amplitude);
    return engine::AudioClip::MadeInStepsAs16Bit("sine16", static_cast<int>(Rate), 2, frames, [mono](std::vector<float>& out) {
        for (float x : mono->Samples()) out.insert(out.end(), {x, -x});
        return true;
    });
}

float Peak(const std::vector<float>& sound) {
    float peak = 0.0f;
    for (float x : sound) peak = std::max(peak, std::fabs(x));
    return peak;
}

size_t FirstSounding(const std::vector<float>& mono, float above = 0.0f) {
    size_t f = 0;
    while (f < mono.size() && std::fabs(mono[f]) <= above) ++f;
    return f;
}

// The largest change between neighbouring frames from a frame on: a jump is heard as a click.
float Steepest(const std::vector<float>& mono, size_t from) {
    float steepest = 0.0f;
    for (size_t f = std::max<size_t>(from, 1); f < mono.size(); ++f) steepest = std::max(steepest, std::fabs(mono[f] - mono[f - 1]));
    return steepest;
}

class AudioDeviceMixTest : public ::testing::Test {
protected:
    // The next frames the device plays, from the moment of the call.
    std::vector<float> Listen(size_t frames) {
        const size_t from = disk.FramesPlayed();
        disk.WaitFor(from + frames);
        device->Update();
        return disk.Heard(from, from + frames);
    }

    DiskAudio disk;
    std::unique_ptr<SdlAudioBackend> device = disk.Open();
};

struct PitchCase {
    const char* Name;
    float Pitch;
};
void PrintTo(const PitchCase& c, std::ostream* out) { *out << c.Name; }

class AudioDevicePitchTest : public AudioDeviceMixTest, public ::testing::WithParamInterface<PitchCase> {};

// A tone played faster is higher and shorter by just as much; the streak's chimes climb in tenths.
TEST_P(AudioDevicePitchTest, AVoiceSoundsAtItsPitchForItsLengthOverItsPitch) {
    ASSERT_TRUE(device);
    const float pitch = GetParam().Pitch;
    const float hz = 441.0f;
    const size_t frames = Rate / 2;
    device->Start(Sine(frames, hz, 0.5f), pitch, 1.0f, false);
    const auto heard = DiskAudio::Left(Listen(Rate * 2));
    const size_t first = FirstSounding(heard, 0.05f);
    size_t last = heard.size();
    while (last > first && std::fabs(heard[last - 1]) <= 0.05f) --last;
    EXPECT_NEAR(static_cast<float>(last - first), frames / pitch, 0.002f * Rate);

    size_t crossings = 0;
    for (size_t f = first + 1; f < last; ++f) crossings += (heard[f] >= 0.0f) != (heard[f - 1] >= 0.0f);
    const float heardHz = static_cast<float>(crossings) / 2.0f / (static_cast<float>(last - first) / Rate);
    // Within a twentieth of a semitone.
    EXPECT_NEAR(heardHz / (hz * pitch), 1.0f, 0.003f) << heardHz;
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioDevicePitchTest,
                         ::testing::Values(PitchCase{"its own speed", 1.0f}, PitchCase{"an octave up", 2.0f},
                                           PitchCase{"an octave down", 0.5f}, PitchCase{"three chimes up a streak", 1.3f},
                                           PitchCase{"between two tenths", 1.234f}),
                         ByCaseName{});

TEST_F(AudioDeviceMixTest, MonoSoundsOnBothSidesAtItsVolumeAndStereoKeepsItsSides) {
    ASSERT_TRUE(device);
    device->Start(Constant(Rate / 10, 0.5f), 1.0f, 0.4f, false);
    auto heard = Listen(Rate / 2);
    size_t middle = FirstSounding(DiskAudio::Left(heard)) + Rate / 20;
    ASSERT_LT(2 * middle + 1, heard.size());
    EXPECT_FLOAT_EQ(heard[2 * middle], 0.2f);
    EXPECT_FLOAT_EQ(heard[2 * middle + 1], 0.2f);

    device->Start(Constant(Rate / 10, 0.3f, 2), 1.0f, 1.0f, false);
    heard = Listen(Rate / 2);
    middle = FirstSounding(DiskAudio::Left(heard)) + Rate / 20;
    ASSERT_LT(2 * middle + 1, heard.size());
    EXPECT_FLOAT_EQ(heard[2 * middle], 0.3f);
    EXPECT_FLOAT_EQ(heard[2 * middle + 1], -0.3f);
}

TEST_F(AudioDeviceMixTest, ALoopPlaysOnWithoutASeamUntilStoppedAndThenFadesOutWithoutAJump) {
    ASSERT_TRUE(device);
    const float amplitude = 0.8f, hz = 441.0f;
    const auto voice = device->Start(Sine(1000, hz, amplitude), 1.0f, 1.0f, true);
    const auto looped = DiskAudio::Left(Listen(Rate / 4));
    device->Stop(voice);
    const auto stopped = DiskAudio::Left(Listen(Rate / 4));

    // The sine's own steepest step, wherever the loop starts again.
    const float sineStep = 2.0f * Pi * hz / Rate * amplitude * 1.01f;
    const size_t start = FirstSounding(looped);
    ASSERT_LT(start + Rate / 8, looped.size());
    EXPECT_LE(Steepest(looped, start + 1), sineStep);
    EXPECT_LE(Steepest(stopped, 0), sineStep);
    // Faded within the glide and a buffer, then silent for good.
    const size_t silentFrom = FirstSounding(std::vector<float>(stopped.rbegin(), stopped.rend()));
    EXPECT_GT(silentFrom, Rate / 8);
    EXPECT_LT(stopped.size() - silentFrom, GlideFrames + 3 * SdlAudioBackend::BufferSamples);
}

// Music kept as 16-bit is written over a looping silence of its own length: it must wrap at its
// own end, not the silence's, and a piece that does not loop must end with its last sample.
TEST_F(AudioDeviceMixTest, A16BitClipPlaysItsSamplesLoopingWithoutASeamOrOnceThenSilence) {
    ASSERT_TRUE(device);
    const float amplitude = 0.8f, hz = 441.0f;
    const float sineStep = 2.0f * Pi * hz / Rate * amplitude * 1.01f;
    const auto voice = device->Start(Sine16Bit(1000, hz, amplitude), 1.0f, 1.0f, true);
    const auto looped = Listen(Rate / 2);
    device->Stop(voice);
    const auto left = DiskAudio::Left(looped);
    const size_t start = FirstSounding(left);
    ASSERT_LT(start + Rate / 4, left.size());
    EXPECT_LE(Steepest(left, start + 1), sineStep);
    for (size_t from = start; from + 500 <= left.size(); from += 500)
        EXPECT_NEAR(Peak({left.begin() + static_cast<long>(from), left.begin() + static_cast<long>(from + 500)}), amplitude, 1e-3f)
            << "frames " << from << " on";
    for (size_t f = start; f < left.size(); f += 97) EXPECT_NEAR(looped[2 * f + 1], -left[f], 1e-6f) << "frame " << f;

    Listen(Rate / 10);  // the loop fades out
    const size_t frames = SdlAudioBackend::SilenceFrames * 5 / 2;  // over two rounds of the silence and a half
    device->Start(Sine16Bit(frames, hz, amplitude), 1.0f, 1.0f, false);
    const auto once = DiskAudio::Left(Listen(Rate / 2));
    const size_t begins = FirstSounding(once);
    const size_t ends = once.size() - FirstSounding(std::vector<float>(once.rbegin(), once.rend()));
    EXPECT_NEAR(static_cast<double>(ends - begins), static_cast<double>(frames), 2.0);
}

// Without the glide, a held sound dropped from 0.5 to 0.1 would step down at once.
TEST_F(AudioDeviceMixTest, AVolumeChangeGlidesToTheNewLevel) {
    ASSERT_TRUE(device);
    const auto voice = device->Start(Constant(Rate, 0.5f), 1.0f, 1.0f, false);
    const auto before = DiskAudio::Left(Listen(Rate / 10));
    device->SetVolume(voice, 0.2f);
    const auto after = DiskAudio::Left(Listen(Rate / 10));
    EXPECT_FLOAT_EQ(before.back(), 0.5f);
    EXPECT_LE(Steepest(after, 0), 0.5f / static_cast<float>(GlideFrames) + 1e-6f);
    EXPECT_FLOAT_EQ(after.back(), 0.1f);
}

TEST_F(AudioDeviceMixTest, VoicesBeyondTheLastChannelAreSkippedWithOneLogLineUntilChannelsAreFree) {
    ASSERT_TRUE(device);
    PlatformLogCapture log;
    for (int i = 0; i < SdlAudioBackend::MixerChannels + 3; ++i) device->Start(Constant(Rate / 20, 0.01f), 1.0f, 1.0f, false);
    EXPECT_EQ(audiotest::CountLines(log, "channel is busy"), 1);
    Listen(Rate / 5);
    device->Start(Constant(Rate / 20, 0.5f), 1.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(Peak(DiskAudio::Left(Listen(Rate / 5))), 0.5f);
    EXPECT_EQ(audiotest::CountLines(log, "channel is busy"), 1);
}

// Every channel loud at once: the sum would reach many times full scale, and SDL would clip it.
TEST_F(AudioDeviceMixTest, TheMixNeverGoesBeyondFullScale) {
    ASSERT_TRUE(device);
    for (int i = 0; i < SdlAudioBackend::MixerChannels; ++i)
        device->Start(Sine(Rate / 2, 300.0f + 7.0f * static_cast<float>(i), 0.9f), 1.0f, 1.0f, false);
    const float peak = Peak(Listen(Rate));
    EXPECT_LE(peak, engine::Limiter::Ceiling + 1e-6f);
    EXPECT_GT(peak, 0.9f);
}

// Copies of one tone sum to a tone four times as loud: turned down, it is still that tone, where
// a sum clipped at full scale would square its tops off.
TEST_F(AudioDeviceMixTest, ALoudMixIsTurnedDownWholeRatherThanClipped) {
    ASSERT_TRUE(device);
    for (int i = 0; i < 4; ++i) device->Start(Sine(Rate, 441.0f, 0.9f), 1.0f, 1.0f, false);
    const auto heard = DiskAudio::Left(Listen(Rate));
    const size_t start = FirstSounding(heard) + Rate / 5;
    ASSERT_LT(start + Rate / 2, heard.size());
    const std::vector<float> steady(heard.begin() + static_cast<long>(start), heard.begin() + static_cast<long>(start + Rate / 2));
    double mean = 0.0;
    for (float x : steady) mean += std::fabs(x) / static_cast<double>(steady.size());
    EXPECT_NEAR(Peak(steady) / mean, Pi / 2.0f, 0.03f);
    EXPECT_GT(Peak(steady), 0.9f);
}

// Run after each buffer, a voice started there sounds from the first frame of the next buffer
// (held back by the limiter's look-ahead) at its full volume: that is what lets a game run in
// step with the device.
TEST_F(AudioDeviceMixTest, AVoiceStartedAfterABufferIsMixedSoundsFromTheFirstFrameOfTheNext) {
    ASSERT_TRUE(device);
    std::atomic<int> calls{0};
    std::atomic<size_t> bufferFrames{0};
    const auto clip = Constant(Rate / 10, 0.5f);
    device->SetAfterEachMix([&](size_t frames) {
        bufferFrames = frames;
        if (++calls == 3) device->Start(clip, 1.0f, 1.0f, false);
    });
    const auto heard = DiskAudio::Left(disk.Heard(0, Rate / 2));
    EXPECT_EQ(bufferFrames.load(), static_cast<size_t>(SdlAudioBackend::BufferSamples));
    const size_t first = FirstSounding(heard);
    ASSERT_LT(first, heard.size());
    EXPECT_EQ(first % SdlAudioBackend::BufferSamples, engine::Limiter::LookAhead) << "it begins at frame " << first;
    EXPECT_FLOAT_EQ(heard[first], 0.5f);

    device->SetAfterEachMix(nullptr);
    const int afterClearing = calls;
    Listen(Rate / 10);
    EXPECT_EQ(calls.load(), afterClearing) << "no call once cleared";
}

}  // namespace
