/*
 * Plays short sample buffers through a Mixer and compares the mixed output sample by sample. The
 * buffers stay owned by the tests and are passed as bare pointers, so they must outlive their
 * playback. Play counts frames rather than samples and returns a channel number, or -1 when it
 * takes none. Mix then advances the playing sounds, so the order of the Mixed calls decides where
 * a sound continues.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using engine::Mixer;

std::vector<int16_t> Mixed(Mixer& mixer, size_t frames, int deviceChannels = 1) {
    std::vector<int16_t> out(frames * static_cast<size_t>(deviceChannels), 7);  // stale bytes the mix must overwrite
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, PlayingSoundsAddUpAtTheirVolumesAndLoudSumsAreClipped) {
    const std::vector<int16_t> quiet = {100, -100, 1000, 0};
    const std::vector<int16_t> loud = {30000, -30000, 30000, 30000};
    Mixer mixer(4, 1);
    ASSERT_GE(mixer.Play(quiet.data(), quiet.size(), Mixer::MaxVolume / 2, false), 0);
    ASSERT_GE(mixer.Play(loud.data(), loud.size(), Mixer::MaxVolume, false), 0);
    // At half volume 100 becomes 50, so the first sample is 50 + 30000 = 30050.
    EXPECT_EQ(Mixed(mixer, 4), (std::vector<int16_t>{30050, -30050, 30500, 30000}));
    EXPECT_EQ(mixer.Play(loud.data(), loud.size(), Mixer::MaxVolume, false), 0);  // the first channel is free again
    mixer.Play(loud.data(), loud.size(), Mixer::MaxVolume, false);
    // Two sounds of 30000 add up to 60000, which is held at the 16-bit limit instead of wrapping
    // to a negative value.
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{32767, -32768}));
}

TEST(MixerTest, ASoundThatEndsFreesItsChannelAndALoopingOneStartsAgain) {
    const std::vector<int16_t> once = {1, 2, 3, 4};  // two stereo frames
    const std::vector<int16_t> looped = {10, 20, 30, 40, 50, 60};
    Mixer mixer(2, 2);
    int ending = mixer.Play(once.data(), 2, Mixer::MaxVolume, false);
    int looping = mixer.Play(looped.data(), 3, Mixer::MaxVolume, true);
    // The loop is three frames long, so the fourth frame is its first again. The next mix
    // therefore goes on from 30, 40.
    EXPECT_EQ(Mixed(mixer, 4, 2), (std::vector<int16_t>{11, 22, 33, 44, 50, 60, 10, 20}));
    EXPECT_FALSE(mixer.IsPlaying(ending));
    EXPECT_TRUE(mixer.IsPlaying(looping));
    EXPECT_EQ(Mixed(mixer, 3, 2), (std::vector<int16_t>{30, 40, 50, 60, 10, 20}));
    mixer.SetVolume(looping, 0);
    EXPECT_EQ(Mixed(mixer, 1, 2), (std::vector<int16_t>{0, 0}));
    mixer.Halt(looping);
    EXPECT_FALSE(mixer.IsPlaying(looping));
}

TEST(MixerTest, BusyChannelsRefuseMoreAndSoundsAboutToBeFreedAreHaltedEverywhere) {
    const std::vector<int16_t> a = {5, 5}, b = {9, 9};
    Mixer mixer(3, 1);
    EXPECT_EQ(mixer.Play(a.data(), 0, Mixer::MaxVolume, false), -1) << "an empty sound takes no channel";
    mixer.Play(a.data(), a.size(), Mixer::MaxVolume, true);
    mixer.Play(b.data(), b.size(), Mixer::MaxVolume, true);
    mixer.Play(a.data(), a.size(), Mixer::MaxVolume, true);
    // Three looping sounds hold all three channels and would never free one by themselves.
    EXPECT_EQ(mixer.Play(b.data(), b.size(), Mixer::MaxVolume, true), -1);
    EXPECT_TRUE(mixer.Uses(a.data()));
    mixer.HaltAll(a.data());
    EXPECT_FALSE(mixer.Uses(a.data()));
    EXPECT_EQ(Mixed(mixer, 2), (std::vector<int16_t>{9, 9}));
}

}  // namespace
