/*
 * Runs AudioSystem with a real SDL backend, using a driver chosen through the environment so that
 * no sound hardware is needed. The device opens in the background: tests either wait for it with
 * AwaitDevice before playing, or start music first and check that it carries over. Stepping the
 * world then advances both the making of music and the playing of sources. With an unknown driver
 * the same path must end in silence, not failure.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/AudioTestSupport.h"

namespace {

// Points SDL at one audio driver for the life of the test.
class AudioDriver {
public:
    // Must be constructed before the audio system, because SDL reads the variable when it opens
    // audio. Declared first in a test, it is also destroyed last, after the world.
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // An empty _old means there is no value to put back, so the variable is removed.
        if (_old.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", _old.c_str(), 1);
    }

private:
    std::string _old;
};

// Looping music made a share per frame, as the game's pieces are; steps counts the shares made.
engine::AudioSource& MusicMadeInSteps(engine::World& world, int shares, int& steps) {
    auto made = audiotest::ToneClip(0.5f, 44100, "music");
    auto& music = world.CreateObject("music").AddComponent<engine::AudioSource>();
    // The generator shares ownership of the tone but holds steps by reference, so the caller's
    // counter must outlive the clip. Each call assigns the whole tone again; only the number of
    // calls before it returns true matters.
    music.Clip = engine::AudioClip::MadeInSteps("music", 44100, 1, made->Frames(), [made, shares, &steps](std::vector<float>& samples) {
        samples = made->Samples();
        return ++steps == shares;
    });
    music.Loop = true;
    return music;
}

TEST(AudioDeviceTest, MixerPlaysClipsAtSeveralPitchesAndLetsGoOfThem) {
    AudioDriver driver("dummy");
    engine::World world;
    auto& system = world.AddSystem(engine::AudioSystem::WithDevice());
    system.AwaitDevice();
    ASSERT_TRUE(system.Backend().IsAudible());

    int steps = 0;
    auto& music = MusicMadeInSteps(world, 3, steps);
    music.Play();
    for (float pitch : {1.0f, 1.1f, 1.5f, 0.7f}) {
        auto& effect = world.CreateObject("effect").AddComponent<engine::AudioSource>();
        effect.Clip = audiotest::ToneClip(0.05f, 22050, "blip");
        effect.Pitch = pitch;
        effect.Play();
        // The effect's object goes after 0.05 s, about three of the ten steps below, although at
        // pitch 0.7 its tone would last about 0.07 s.
        world.Destroy(effect.GetObject(), 0.05f);
    }
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(music.IsPlaying());
    // Only the looping music remains: the effects have ended or gone with their objects.
    EXPECT_EQ(system.PlayingCount(), 1u);
    music.Stop();
    world.Step(1.0f / 60);
}

// The device opens on a thread; music asked for meanwhile is made for it and plays on it.
TEST(AudioDeviceTest, MusicStartedBeforeTheDeviceIsThereMovesToItWhenItArrives) {
    AudioDriver driver("dummy");
    engine::World world;
    auto& system = world.AddSystem(engine::AudioSystem::WithDevice());
    // Has to be asked before AwaitDevice, while the opening is still under way.
    EXPECT_TRUE(system.IsBusy());
    int steps = 0;
    auto& music = MusicMadeInSteps(world, 2, steps);
    music.Play();
    system.AwaitDevice();
    ASSERT_TRUE(system.Backend().IsAudible());
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
    EXPECT_EQ(steps, 2);  // made only for a device that sounds
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(system.IsBusy());
}

TEST(AudioDeviceTest, WithoutADeviceTheGameRunsSilentlyWithOneLogLine) {
    AudioDriver driver("no-such-driver");
    PlatformLogCapture log;
    engine::World world;
    auto& system = world.AddSystem(engine::AudioSystem::WithDevice());
    system.AwaitDevice();
    EXPECT_FALSE(system.Backend().IsAudible());
    EXPECT_EQ(audiotest::CountLines(log, "No audio device"), 1);
    EXPECT_EQ(log.Lines.size(), 1u);

    auto& source = world.CreateObject("effect").AddComponent<engine::AudioSource>();
    source.Clip = audiotest::ToneClip(0.1f);
    source.Play();
    // Ten steps are about 0.17 s, longer than the 0.1 s tone, so the source must finish even
    // though nothing sounds.
    for (int i = 0; i < 10; ++i) world.Step(1.0f / 60);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
