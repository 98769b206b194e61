/*
 * Steps a World with AudioSource components and checks what its AudioSystem does with them,
 * through the silent backend or through RecordingBackend, which notes the calls it gets. Play only
 * asks for a voice: the next Step starts it, with the volume and pitch set by then. Later steps
 * move the time on, pass on changed volumes and end clips that have run out, while stopping takes
 * effect at once. Tests that record call Recording before the first Play, because Play in a world
 * without an audio system brings in a silent one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/AudioTestSupport.h"

namespace {

constexpr float Dt = 1.0f / 60;

// Remembers what the audio system asked of it.
class RecordingBackend : public engine::AudioBackend {
public:
    struct Started {
        std::string Clip;
        float Pitch;
        float Volume;
        bool Loop;
    };
    std::vector<Started> Starts;
    std::vector<std::pair<Voice, float>> Volumes;
    std::vector<Voice> Stops;

    // Voices are numbered from 1 in the order they start, so voice n is Starts[n - 1] and the
    // newest voice equals Starts.size(). The stop tests rely on this.
    Voice Start(const engine::AudioClipPtr& clip, float pitch, float volume, bool loop) override {
        Starts.push_back({clip->Name(), pitch, volume, loop});
        return Starts.size();
    }
    void SetVolume(Voice voice, float volume) override { Volumes.emplace_back(voice, volume); }
    void Stop(Voice voice) override { Stops.push_back(voice); }
    bool IsAudible() const override { return true; }
};

class AudioSourceTest : public ::testing::Test {
protected:
    // The world owns the object and its component; the reference holds until the object is
    // destroyed. Several sources may share the default name.
    engine::AudioSource& Source(engine::AudioClipPtr clip, const std::string& name = "speaker") {
        auto& source = world.CreateObject(name).AddComponent<engine::AudioSource>();
        source.Clip = std::move(clip);
        return source;
    }
    // Frames stepped until the source stops (capped).
    int FramesUntilStopped(const engine::AudioSource& source) {
        int frames = 0;
        // The cap ends the loop for a source that never stops, such as a looping one.
        while (source.IsPlaying() && frames < 10000) {
            world.Step(Dt);
            ++frames;
        }
        return frames;
    }
    RecordingBackend& Recording() {
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the move: the audio system owns the backend from then on, and the reference
        // lives as long as that system.
        auto& ref = *backend;
        world.AddSystem(std::make_unique<engine::AudioSystem>(std::move(backend)));
        return ref;
    }
    engine::World world;
};

TEST_F(AudioSourceTest, SilentBackendPlaysForTheClipLengthOverThePitch) {
    struct Case {
        float Length;
        float Pitch;
    };
    // The cases share one world, with the earlier sources left in it, stopped. A clip of 0.3 s at
    // pitch 1.5 lasts 0.2 s, so 12 frames and the starting one make 13.
    for (Case c : {Case{0.5f, 1.0f}, Case{0.5f, 2.0f}, Case{1.0f, 0.5f}, Case{0.3f, 1.5f}, Case{2.0f, 1.0f}}) {
        auto& source = Source(audiotest::ToneClip(c.Length));
        source.Pitch = c.Pitch;
        source.Play();
        EXPECT_TRUE(source.IsPlaying());
        int frames = FramesUntilStopped(source);
        // One frame to start, then the clip's length at its pitch.
        EXPECT_NEAR(frames * Dt, Dt + c.Length / c.Pitch, Dt) << c.Length << " s at pitch " << c.Pitch;
        // A source that has run out goes back to the start of its clip.
        EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    }
    // The test added no audio system, so this one came with the first Play, and it is silent.
    EXPECT_FALSE(world.GetSystem<engine::AudioSystem>()->Backend().IsAudible());
}

TEST_F(AudioSourceTest, TimeRunsAtThePitchAndALoopWrapsAroundForEver) {
    auto& music = Source(audiotest::ToneClip(1.0f));
    music.Loop = true;
    music.Pitch = 2.0f;
    music.Play();
    // This step starts the voice and leaves the time at 0, so the 75 steps below account for the
    // whole 2.5 s. Two full passes of the 1 s clip drop out and 0.5 s remains.
    world.Step(Dt);
    for (int i = 0; i < 75; ++i) world.Step(Dt);  // 1.25 s at double speed: 2.5 s of clip
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(music.Time(), 0.5f, 1e-3f);
}

TEST_F(AudioSourceTest, WorldIsBusyWhileAnEffectPlaysButNotForLoopingMusicAlone) {
    auto& music = Source(audiotest::ToneClip(1.0f), "music");
    music.Loop = true;
    music.Play();
    EXPECT_TRUE(world.IsBusy());  // until it has started
    world.Step(Dt);
    EXPECT_FALSE(world.IsBusy());

    auto& effect = Source(audiotest::ToneClip(0.1f), "effect");
    effect.Play();
    EXPECT_TRUE(world.IsBusy());
    // The effect runs out while the music plays on, so the world falls idle with a voice still
    // sounding.
    FramesUntilStopped(effect);
    EXPECT_FALSE(world.IsBusy());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndPitchGivenRightAfterPlayAreTheOnesTheVoiceStartsWith) {
    auto& backend = Recording();
    auto& source = Source(audiotest::ToneClip(1.0f, 1000, "chime"));
    source.Play();
    source.Volume = 0.4f;
    source.Pitch = 1.3f;
    // Nothing has reached the backend yet, which is what lets the two settings after Play still
    // count.
    EXPECT_TRUE(backend.Starts.empty());
    world.Step(Dt);
    ASSERT_EQ(backend.Starts.size(), 1u);
    EXPECT_EQ(backend.Starts[0].Clip, "chime");
    EXPECT_FLOAT_EQ(backend.Starts[0].Pitch, 1.3f);
    EXPECT_FLOAT_EQ(backend.Starts[0].Volume, 0.4f);
    EXPECT_FALSE(backend.Starts[0].Loop);
}

TEST_F(AudioSourceTest, VolumeFollowsWhilePlayingAndPitchWaitsForTheNextPlay) {
    auto& backend = Recording();
    auto& source = Source(audiotest::ToneClip(1.0f));
    source.Play();
    world.Step(Dt);
    source.Volume = 0.3f;
    source.Pitch = 3.0f;
    world.Step(Dt);
    source.Volume = 2.0f;  // clamped
    world.Step(Dt);
    world.Step(Dt);
    // Four steps gave two calls: the starting step passes its volume with Start, and the last step
    // finds nothing changed. The 2.0 arrives as 1.0.
    ASSERT_EQ(backend.Volumes.size(), 2u);
    EXPECT_FLOAT_EQ(backend.Volumes[0].second, 0.3f);
    EXPECT_FLOAT_EQ(backend.Volumes[1].second, 1.0f);
    // The first of the four steps starts the voice and three move it on. The new pitch of 3 would
    // have given more than 3 * Dt.
    EXPECT_NEAR(source.Time(), 3 * Dt, 1e-5f);
    EXPECT_EQ(backend.Starts.size(), 1u);
}

TEST_F(AudioSourceTest, StopDeactivationDestructionAndReplayEachEndTheRunningVoice) {
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas in the table capture nothing. The world is
        // passed along for the case that destroys the object.
        void (*End)(engine::World&, engine::AudioSource&);
    };
    const Case cases[] = {
        {"stop", [](engine::World&, engine::AudioSource& s) { s.Stop(); }},
        {"deactivate", [](engine::World&, engine::AudioSource& s) { s.GetObject().SetActive(false); }},
        {"destroy", [](engine::World& w, engine::AudioSource& s) { w.Destroy(s.GetObject()); }},
        {"disable", [](engine::World&, engine::AudioSource& s) { s.SetEnabled(false); }},
    };
    auto& backend = Recording();
    for (const Case& c : cases) {
        auto& source = Source(audiotest::ToneClip(1.0f));
        source.Play();
        world.Step(Dt);
        // Counted before the end and compared straight after it, with no step between: the backend
        // must hear of the stop at once, and exactly once.
        size_t stops = backend.Stops.size();
        c.End(world, source);
        EXPECT_EQ(backend.Stops.size(), stops + 1) << c.Name;
        // The newest voice is the one stopped, not one left from an earlier case.
        EXPECT_EQ(backend.Stops.back(), backend.Starts.size()) << c.Name;
        world.Step(Dt);
    }
    auto& replayed = Source(audiotest::ToneClip(1.0f));
    replayed.Play();
    world.Step(Dt);
    replayed.Play();
    world.Step(Dt);
    // The second Play started voice Starts.size(), so the one stopped is its predecessor, and the
    // source goes on playing with the new voice.
    EXPECT_EQ(backend.Stops.back(), backend.Starts.size() - 1);
    EXPECT_TRUE(replayed.IsPlaying());
}

TEST_F(AudioSourceTest, AClipMadeInStepsGetsOneStepAFrameAndSoundsOnceItIsMade) {
    auto& backend = Recording();
    int steps = 0;
    // The maker returns true on its third call, which ends the making. The resize fills the
    // samples on the first call and changes nothing on the later two.
    auto clip = engine::AudioClip::MadeInSteps("music", 100, 1, 100, [&steps](std::vector<float>& samples) {
        samples.resize(100, 0.1f);
        return ++steps == 3;
    });
    auto& source = Source(clip);
    source.Loop = true;
    source.Play();
    world.Step(Dt);
    world.Step(Dt);
    EXPECT_EQ(steps, 2);
    EXPECT_TRUE(backend.Starts.empty());
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(world.IsBusy());  // the making needs frames
    // The third step finishes the clip and starts its voice in the same frame. The time is still
    // 0, so waiting for the clip used up none of it.
    world.Step(Dt);
    EXPECT_EQ(steps, 3);
    ASSERT_EQ(backend.Starts.size(), 1u);
    EXPECT_FLOAT_EQ(source.Time(), 0.0f);
    world.Step(Dt);
    // A finished clip is not asked for another step, and with the making over, looping music alone
    // leaves the world idle.
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(world.IsBusy());
}

// Four cards turned open at once must not sound four times as loud as one.
TEST_F(AudioSourceTest, OneClipStartedSeveralTimesInAFrameSharesTheLoudnessOfOnePlay) {
    auto& backend = Recording();
    auto flip = audiotest::ToneClip(1.0f, 1000, "flip");
    auto chime = audiotest::ToneClip(1.0f, 1000, "chime");
    std::vector<engine::AudioSource*> flips;
    for (int i = 0; i < 4; ++i) {
        flips.push_back(&Source(flip));
        flips.back()->Play();
    }
    auto& other = Source(chime);
    other.Volume = 0.8f;
    other.Play();
    world.Step(Dt);
    ASSERT_EQ(backend.Starts.size(), 5u);
    // Four plays of one clip in one frame get 1/4 each. The chime is a different clip and keeps
    // its full 0.8.
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(backend.Starts[i].Volume, 0.25f) << i;
    EXPECT_FLOAT_EQ(backend.Starts[4].Volume, 0.8f);

    // Its share stays with a voice when its volume changes; a play in a later frame has its own.
    flips[0]->Volume = 0.5f;
    auto& later = Source(flip);
    later.Play();
    world.Step(Dt);
    ASSERT_EQ(backend.Volumes.size(), 1u);
    // The new volume 0.5 times the kept share 0.25. Without the share the voice would jump to 0.5.
    EXPECT_FLOAT_EQ(backend.Volumes[0].second, 0.125f);
    ASSERT_EQ(backend.Starts.size(), 6u);
    // The four earlier flips still sound, but they started in another frame and do not count
    // towards this share.
    EXPECT_FLOAT_EQ(backend.Starts[5].Volume, 1.0f);
}

TEST_F(AudioSourceTest, NothingPlaysWithoutAClipOrOnAnInactiveObject) {
    PlatformLogCapture log;
    auto& empty = Source(nullptr);
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());

    auto& hidden = Source(audiotest::ToneClip(1.0f), "hidden");
    hidden.GetObject().SetActive(false);
    hidden.Play();
    EXPECT_FALSE(hidden.IsPlaying());
    // The line names the object, so the silent source can be found from the log.
    EXPECT_EQ(audiotest::CountLines(log, "inactive \"hidden\" cannot play"), 1);
}

TEST_F(AudioSourceTest, PitchOutsideTheUsableRangeIsLoggedAndPlaysSafely) {
    struct Case {
        float Pitch;
        float Plays;
    };
    auto& backend = Recording();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN compares false with both limits, so a plain clamp would not bring it into range. It
    // plays at 1 instead, while 0 and -1 play at the lowest pitch.
    for (Case c : {Case{0.0f, engine::AudioSystem::MinPitch}, Case{-1.0f, engine::AudioSystem::MinPitch},
                   Case{10.0f, engine::AudioSystem::MaxPitch}, Case{nan, 1.0f}}) {
        // A new capture for each case, so the count of 1 covers that case's own line.
        PlatformLogCapture log;
        auto& source = Source(audiotest::ToneClip(0.2f));
        source.Pitch = c.Pitch;
        source.Play();
        world.Step(Dt);
        EXPECT_FLOAT_EQ(backend.Starts.back().Pitch, c.Plays) << c.Pitch;
        EXPECT_EQ(audiotest::CountLines(log, "pitch"), 1) << c.Pitch;
        source.Stop();
    }
}

TEST_F(AudioSourceTest, AWorldWithoutAnAudioSystemGetsOneSilentSystemOnFirstPlay) {
    EXPECT_EQ(world.GetSystem<engine::AudioSystem>(), nullptr);
    Source(audiotest::ToneClip(1.0f)).Play();
    Source(audiotest::ToneClip(1.0f)).Play();
    auto* system = world.GetSystem<engine::AudioSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(&engine::AudioSystem::Of(world), system);
    // Both plays share the one system, and they count as playing before a step has started their
    // voices.
    EXPECT_EQ(system->PlayingCount(), 2u);
}

}  // namespace
