/*
 * Checks that two pieces of music are made in small steps and come out as stereo loops without
 * gaps. The first test takes each entry of one table through a fixed order: it reads the format of
 * the unmade clip, steps it until it is ready, and only then measures its 16-bit samples. The
 * second compares the two lengths, which can be read before a clip is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/sounds/MusicSounds.h"

namespace {

struct Piece {
    const char* Name;
    engine::AudioClipPtr (*Make)();
};
const Piece Pieces[] = {{"InGameMusic", &content::MusicSounds::InGameMusic}, {"MetaMusic", &content::MusicSounds::MetaMusic}};

// Frames the clip's making took, one step a frame.
int StepsToMake(const engine::AudioClip& clip) {
    // Starts at 1 because the call that returns true is a step too. The limit ends the loop for a
    // clip that never gets ready.
    int steps = 1;
    while (!clip.Prepare() && steps < 100000) ++steps;
    return steps;
}

TEST(SoundMusicTest, EachPieceIsACalmStereoLoopMadeOverManyFrames) {
    for (const Piece& piece : Pieces) {
        engine::AudioClipPtr clip = piece.Make();
        EXPECT_EQ(clip->Name(), piece.Name);
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_GE(clip->Length(), 16.0f) << piece.Name;
        EXPECT_LE(clip->Length(), 32.0f) << piece.Name;
        EXPECT_FALSE(clip->IsReady());
        EXPECT_GT(StepsToMake(*clip), 10) << piece.Name << " would stall a frame";

        ASSERT_TRUE(clip->Is16Bit()) << piece.Name << " is kept small";
        std::vector<float> s(clip->Pcm16().size());
        std::transform(clip->Pcm16().begin(), clip->Pcm16().end(), s.begin(), [](int16_t v) { return v / 32767.0f; });
        ASSERT_EQ(s.size(), clip->Frames() * 2);
        EXPECT_TRUE(clip->Samples().empty()) << piece.Name << "'s float samples are let go of";
        float peak = 0.0f, largestStep = 0.0f;
        for (size_t i = 0; i < s.size(); ++i) {
            peak = std::max(peak, std::fabs(s[i]));
            // Samples alternate between the channels, so the one before on the same side is two
            // back.
            if (i >= 2) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 2]));
        }
        EXPECT_GT(peak, 0.5f) << piece.Name;
        EXPECT_LT(peak, 0.9f) << piece.Name;

        // No gaps: every second of the loop carries sound.
        const size_t second = static_cast<size_t>(clip->SampleRate()) * 2;
        // A remainder shorter than a second at the end is not measured.
        for (size_t start = 0; start + second <= s.size(); start += second) {
            double sum = 0.0;
            for (size_t i = start; i < start + second; ++i) sum += static_cast<double>(s[i]) * s[i];
            EXPECT_GT(std::sqrt(sum / second), 0.03) << piece.Name << " is quiet at " << start / second << " s";
        }

        // The loop joins without a click: its end runs into its start like any other two samples.
        const size_t last = s.size() - 2;
        for (size_t channel = 0; channel < 2; ++channel)
            EXPECT_LE(std::fabs(s[channel] - s[last + channel]), largestStep) << piece.Name;

        // Both sides carry sound, and not the same sound.
        double difference = 0.0;
        // Sums the gap between the sides frame by frame; dividing by the frame count below gives
        // the mean.
        for (size_t i = 0; i < s.size(); i += 2) difference += std::fabs(s[i] - s[i + 1]);
        EXPECT_GT(difference / clip->Frames(), 0.005) << piece.Name;
    }
}

TEST(SoundMusicTest, ThePiecesHaveDifferentPaces) {
    EXPECT_GT(std::fabs(content::MusicSounds::InGameMusic()->Length() - content::MusicSounds::MetaMusic()->Length()), 2.0f);
}

}  // namespace
