/*
 * Checks how AudioClip derives its length, when it makes its samples and what it does with
 * unusable input. A clip either receives its samples at once or gets a generator with a declared
 * frame count, so its length is known before any sound exists. Counters captured by the generators
 * show when they run and that finished samples are kept.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/AudioTestSupport.h"

namespace {

TEST(AudioClipTest, LengthIsFramesOverRateForMonoAndStereo) {
    engine::AudioClip mono("mono", 8000, 1, std::vector<float>(4000));
    // Samples are interleaved: 4000 values over 2 channels are 2000 frames, and 2000 / 8000 gives
    // 0.25 s.
    engine::AudioClip stereo("stereo", 8000, 2, std::vector<float>(4000));
    EXPECT_FLOAT_EQ(mono.Length(), 0.5f);
    EXPECT_EQ(stereo.Frames(), 2000u);
    EXPECT_FLOAT_EQ(stereo.Length(), 0.25f);
}

TEST(AudioClipTest, DeferredClipKnowsItsLengthAndIsMadeOnceWhenItsSamplesAreFirstWanted) {
    int made = 0;
    auto clip = std::make_shared<engine::AudioClip>("music", 100, 2, 300, [&made] {
        ++made;
        return std::vector<float>(600, 0.5f);
    });
    EXPECT_FLOAT_EQ(clip->Length(), 3.0f);
    EXPECT_FALSE(clip->IsReady());

    // Playing without a device needs only the length.
    engine::World world;
    auto& source = world.CreateObject("music").AddComponent<engine::AudioSource>();
    source.Clip = clip;
    source.Play();
    // Half a second of a three-second clip, so the source is still mid-play when the counter is
    // checked.
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(made, 0);

    EXPECT_EQ(clip->Samples().size(), 600u);
    EXPECT_EQ(clip->Samples().size(), 600u);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(clip->IsReady());
}

TEST(AudioClipTest, AskingForTheSamplesFinishesAClipMadeInSteps) {
    int steps = 0;
    // Each step appends 20 samples, so the fourth reaches 80, which is 40 frames of 2 channels,
    // and reports that it is done.
    auto clip = engine::AudioClip::MadeInSteps("bars", 100, 2, 40, [&steps](std::vector<float>& samples) {
        samples.insert(samples.end(), 20, static_cast<float>(++steps));
        return steps == 4;
    });
    // Prepare runs a single step and tells whether the clip is ready; Samples then runs the
    // remaining three in one call.
    EXPECT_FALSE(clip->Prepare());
    EXPECT_EQ(steps, 1);
    ASSERT_EQ(clip->Samples().size(), 80u);
    EXPECT_EQ(steps, 4);
    EXPECT_FLOAT_EQ(clip->Samples()[79], 4.0f);
    EXPECT_TRUE(clip->Prepare());
    EXPECT_EQ(steps, 4);
}

TEST(AudioClipTest, GeneratorOfTheWrongSizeIsLoggedAndTrimmedToTheLength) {
    PlatformLogCapture log;
    // The generator gives 20 of the 50 declared samples. The declared length wins, and samples 20
    // to 49 are filled with silence.
    engine::AudioClip clip("short", 100, 1, 50, [] { return std::vector<float>(20, 0.1f); });
    ASSERT_EQ(clip.Samples().size(), 50u);
    EXPECT_FLOAT_EQ(clip.Samples()[19], 0.1f);
    EXPECT_FLOAT_EQ(clip.Samples()[20], 0.0f);
    EXPECT_EQ(audiotest::CountLines(log, "\"short\" was made with 20 samples"), 1);
}

TEST(AudioClipTest, ImpossibleFormatIsLoggedAndPlaysAsSilence) {
    struct Case {
        int Rate;
        int Channels;
    };
    for (Case c : {Case{0, 1}, Case{-44100, 2}, Case{44100, 0}, Case{44100, 3}}) {
        // A new capture for each case, so the count of one below holds per clip.
        PlatformLogCapture log;
        engine::AudioClip clip("odd", c.Rate, c.Channels, std::vector<float>(600, 0.5f));
        // Zero frames also give a length of zero when the rate itself is zero.
        EXPECT_EQ(clip.Frames(), 0u) << c.Rate << " Hz, " << c.Channels << " channels";
        EXPECT_FLOAT_EQ(clip.Length(), 0.0f);
        EXPECT_TRUE(clip.Samples().empty());
        EXPECT_EQ(audiotest::CountLines(log, "plays as silence"), 1);
    }
}

}  // namespace
