/*
 * Renders each sound effect and measures its samples, to check that it is well formed, moves in
 * the right direction, ends quietly and can be heard on a small speaker. Most tests walk one table
 * of effects, ask EffectSounds for a fresh clip and hand its samples to the local helpers or to
 * those in soundmeasure. Two effects are also weighed against the loudness of the rest, and one is
 * timed against the card animation it accompanies. The last test turns to the sound manager
 * object, whose effect clips must be the very ones the shared library holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "SoundMeasure.h"
#include "content/sounds/EffectSounds.h"
#include "content/sounds/SoundLibrary.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/cards/components/CardOpenClose.h"
#include "game/core/SoundManager.h"

namespace {

using Core::Sounds;

struct Named {
    Sounds Sound;
    const char* Name;
};
// The name is what the clip itself must report. An effect left out of this table is skipped by the
// tests that loop over it.
const Named AllEffects[] = {
    {Sounds::CardOpenLongSFX, "CardOpenLongSFX"}, {Sounds::CardOpenShortSFX, "CardOpenShortSFX"},
    {Sounds::GameFailSFX, "GameFailSFX"},         {Sounds::GoldIncomeSFX, "GoldIncomeSFX"},
    {Sounds::NewItemAppearSFX, "NewItemAppearSFX"}, {Sounds::WinSFX, "WinSFX"},
    {Sounds::ComboMerge, "ComboMerge"},           {Sounds::CardComplete2048, "CardComplete2048"},
    {Sounds::WildCardCollect, "WildCardCollect"}, {Sounds::PutInSlot, "PutInSlot"},
    {Sounds::Discard, "Discard"},
};

// The squares are summed in double, since a float total would lose small terms over tens of
// thousands of samples.
float Rms(const std::vector<float>& s) {
    double sum = 0.0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / s.size()));
}

// The end is clamped to the buffer, and a range that starts at or past the end gives 0.
float PeakOf(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
    float peak = 0.0f;
    for (size_t i = from; i < std::min(to, s.size()); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// Zero crossings a second between two moments: it follows how high (or how hissy) a sound is.
float Brightness(const engine::AudioClip& clip, float from, float to) {
    // A pure tone crosses zero twice a cycle, so 440 Hz measures about 880. The count is divided
    // by the span asked for, even where the clip ends sooner, so windows should lie inside the
    // clip.
    const auto& s = clip.Samples();
    const size_t a = static_cast<size_t>(from * clip.SampleRate());
    const size_t b = std::min(s.size(), static_cast<size_t>(to * clip.SampleRate()));
    size_t crossings = 0;
    for (size_t i = a + 1; i < b; ++i) crossings += (s[i] >= 0.0f) != (s[i - 1] >= 0.0f);
    return static_cast<float>(crossings) / (to - from);
}

TEST(SoundEffectsTest, EveryEffectIsAShortCleanMonoSoundThatStartsAndEndsInSilence) {
    for (const Named& effect : AllEffects) {
        engine::AudioClipPtr clip = content::EffectSounds::Make(effect.Sound);
        ASSERT_NE(clip, nullptr) << effect.Name;
        EXPECT_EQ(clip->Name(), effect.Name);
        // This has to be asked before the samples are read, because reading them is what makes the
        // clip.
        EXPECT_FALSE(clip->IsReady()) << effect.Name << " is made before it is needed";
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->SampleRate(), 44100);
        EXPECT_GE(clip->Length(), 0.1f) << effect.Name;
        EXPECT_LE(clip->Length(), 2.0f) << effect.Name;

        const auto& samples = clip->Samples();
        const float peak = PeakOf(samples);
        EXPECT_GT(peak, 0.3f) << effect.Name;
        EXPECT_LT(peak, 0.9f) << effect.Name << " leaves no room to overlap";
        EXPECT_GT(Rms(samples), 0.03f) << effect.Name;
        EXPECT_LT(std::fabs(samples.front()), 0.01f) << effect.Name << " starts with a click";
        // The last 220 samples are about 5 ms at 44100 Hz.
        EXPECT_LT(PeakOf(samples, samples.size() - 220), 0.02f) << effect.Name << " is cut off";
    }
}

TEST(SoundEffectsTest, EffectsMoveTheWayTheyAreMeantTo) {
    struct Case {
        // The windows are in seconds from the start of the clip, an early one and a late one to
        // compare.
        Sounds Sound;
        float EarlyFrom, EarlyTo, LateFrom, LateTo;
        bool Rises;
    };
    const Case cases[] = {
        {Sounds::CardOpenLongSFX, 0.02f, 0.06f, 0.1f, 0.145f, true},  // the swish goes up
        {Sounds::Discard, 0.02f, 0.15f, 0.3f, 0.45f, false},          // the whoosh goes down
        {Sounds::WildCardCollect, 0.0f, 0.06f, 0.36f, 0.5f, true},    // the arpeggio climbs
        {Sounds::NewItemAppearSFX, 0.0f, 0.04f, 0.27f, 0.4f, true},   // the sparkle climbs
        {Sounds::WinSFX, 0.0f, 0.1f, 0.4f, 0.6f, true},               // the fanfare climbs
        {Sounds::GameFailSFX, 0.0f, 0.25f, 0.9f, 1.3f, false},        // the motif falls
    };
    for (const Case& c : cases) {
        engine::AudioClipPtr clip = content::EffectSounds::Make(c.Sound);
        const float early = Brightness(*clip, c.EarlyFrom, c.EarlyTo);
        const float late = Brightness(*clip, c.LateFrom, c.LateTo);
        // The change must be clear in either direction: from an early 1000 crossings a second, a
        // rising sound has to pass 1200 and a falling one has to drop below about 833.
        if (c.Rises) EXPECT_GT(late, early * 1.2f) << clip->Name();
        else EXPECT_LT(late, early / 1.2f) << clip->Name();
    }
}

// A sound cut off above silence ends on a click.
TEST(SoundEffectsTest, EveryEffectFadesToSilenceBeforeItsLastSample) {
    for (const Named& effect : AllEffects) {
        const engine::AudioClipPtr clip = content::EffectSounds::Make(effect.Sound);
        const auto& samples = clip->Samples();
        // 15 ms, which integer division makes 661 samples.
        const size_t fadeFrames = soundmeasure::Rate * 15 / 1000;
        // The peak of the 15 ms just before the final 15 ms, as a measure of how loud the sound
        // still was when its fade began.
        const float before = PeakOf(samples, samples.size() - 2 * fadeFrames, samples.size() - fadeFrames);
        EXPECT_LT(std::fabs(samples.back()), 1e-4f) << effect.Name;
        // The last 3 ms (132 samples) must be under a fifth of that level: after a peak of 0.05
        // the limit is 0.01. The floor of 0.01 keeps the limit at 0.002 or more, so a sound that
        // was already almost silent is not held to an impossible one.
        EXPECT_LT(PeakOf(samples, samples.size() - fadeFrames / 5), 0.2f * std::max(before, 0.01f)) << effect.Name;
        EXPECT_LT(PeakOf(samples, samples.size() - fadeFrames), 0.02f) << effect.Name;
    }
}

// The two sounds heard most often, at every card turned and every card put down.
TEST(SoundEffectsTest, TheShortFlipAndThePutInSlotAreAsLoudAsTheOtherEffectsOnASmallSpeaker) {
    std::vector<float> others;
    for (const Named& effect : AllEffects)
        if (effect.Sound != Sounds::CardOpenShortSFX && effect.Sound != Sounds::PutInSlot)
            others.push_back(soundmeasure::Loudness(content::EffectSounds::Make(effect.Sound)->Samples()));
    // Only the middle element has to be in its sorted place. Nine effects remain, so index 4 is
    // the true median.
    std::nth_element(others.begin(), others.begin() + others.size() / 2, others.end());
    const float median = others[others.size() / 2];
    for (Sounds frequent : {Sounds::CardOpenShortSFX, Sounds::PutInSlot}) {
        engine::AudioClipPtr clip = content::EffectSounds::Make(frequent);
        const auto& samples = clip->Samples();
        EXPECT_GT(soundmeasure::Loudness(samples), median - 2.0f) << clip->Name();
        EXPECT_LT(soundmeasure::Loudness(samples), median + 3.0f) << clip->Name();
        // The share of the energy left once the sound below 200 Hz is taken away; the ratio does
        // not depend on how loud the clip is.
        const double above = soundmeasure::Energy(soundmeasure::OnSmallSpeaker(samples)) / soundmeasure::Energy(samples);
        EXPECT_GT(above, 0.85) << clip->Name() << " is mostly too low for a small speaker";
    }
}

// The slap is the low thud of the card on the pile; the swish before it is high.
TEST(SoundEffectsTest, TheLongFlipSlapsWhenTheDeckCardLandsOnTheOpenPile) {
    const engine::AudioClipPtr clip = content::EffectSounds::Make(Sounds::CardOpenLongSFX);
    const auto& samples = clip->Samples();
    // The low-pass at 400 Hz takes out most of the high swish, which could otherwise be mistaken
    // for the start of the slap.
    const std::vector<float> thud = soundmeasure::Filtered(samples, 400.0f, false);
    const float peak = soundmeasure::Peak(thud);
    // The landing is taken as the first sample to reach half of the thud's peak.
    size_t onset = 0;
    while (onset < thud.size() && std::fabs(thud[onset]) < 0.5f * peak) ++onset;
    const float landing = Cards::CardComponents::CardOpenClose::OpenDeckCardAnimDuration;
    // At 0.15 s the landing is sample 6615, and the tolerance allows about 529 samples either way.
    EXPECT_NEAR(static_cast<float>(onset) / soundmeasure::Rate, landing, 0.012f);
    EXPECT_FLOAT_EQ(landing, 0.15f);
}

TEST(SoundEffectsTest, AValueThatNamesNoEffectMakesNoClip) {
    // Values outside the enum on both sides must give null, not some other effect's clip.
    EXPECT_EQ(content::EffectSounds::Make(static_cast<Sounds>(11)), nullptr);
    EXPECT_EQ(content::EffectSounds::Make(static_cast<Sounds>(-1)), nullptr);
}

TEST(SoundEffectsTest, TheManagerTemplateHasEveryClipUnderItsOwnNameAndALoopingQuietMusicSource) {
    // The template has to be registered before the world can instantiate it by name.
    content::RegisterSoundManagerTemplate();
    engine::World world;
    engine::SceneObject* object = world.Instantiate("Core/SoundManager");
    ASSERT_NE(object, nullptr);
    auto* manager = object->GetComponent<Core::SoundManager>();
    // Instantiating the object must also have set the static Instance to this very component.
    ASSERT_EQ(manager, Core::SoundManager::Instance);
    for (const Named& effect : AllEffects) {
        ASSERT_NE(manager->ClipOf(effect.Sound), nullptr) << effect.Name;
        EXPECT_EQ(manager->ClipOf(effect.Sound)->Name(), effect.Name);
        // This compares pointers: the manager must hold the library's shared clip, not an equal
        // one of its own.
        EXPECT_EQ(manager->ClipOf(effect.Sound), content::SoundLibrary::Shared().Effect(effect.Sound));
    }
    ASSERT_NE(manager->InGameMusic, nullptr);
    ASSERT_NE(manager->MetaMusic, nullptr);
    EXPECT_EQ(manager->InGameMusic->Name(), "InGameMusic");
    EXPECT_EQ(manager->MetaMusic->Name(), "MetaMusic");

    auto* music = object->GetComponent<engine::AudioSource>();
    // The object's audio source and the one the manager uses for music must be the same, or the
    // loop and volume checks below would look at the wrong source.
    ASSERT_EQ(music, manager->MusicSource());
    EXPECT_TRUE(music->Loop);
    EXPECT_FLOAT_EQ(music->Volume, Core::SoundManager::MusicVolume);
}

}  // namespace
