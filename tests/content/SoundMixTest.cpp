#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "CaseName.h"
#include "SoundMeasure.h"
#include "content/sounds/SoundManagerTemplate.h"
#include "engine/AudioTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Limiter.h"
#include "engine/core/World.h"
#include "game/core/SettingsManager.h"
#include "game/core/SoundManager.h"

namespace {

using Core::Sounds;
using Core::SoundManager;

constexpr float Dt = 1.0f / 60;
constexpr int NoPitch = -1;

// One effect played by the game at a moment of the mix.
struct Cue {
    float At;
    Sounds Sound;
    int Pitch = NoPitch;
};

// The game's sound manager on the real audio system, heard through the audio device with the
// frames run in step with it.
class OfflineMix {
public:
    explicit OfflineMix(bool withMusic) : _withMusic(withMusic) {
        Core::SettingsManager::SetSoundFX(true);
        Core::SettingsManager::SetMusic(true);
        _world.AddSystem(std::make_unique<engine::AudioSystem>(_device.Open()));
        content::RegisterSoundManagerTemplate();
        _world.Instantiate("Core/SoundManager");
        if (withMusic) Manager().InGameMusic->Samples();  // made up front, so it sounds from the first frame
    }

    static SoundManager& Manager() { return *SoundManager::Instance; }

    // Plays the cues at their moments, the music from the first frame, then lets every effect
    // ring out; the left side of the mix.
    std::vector<float> Render(const std::vector<Cue>& cues, float seconds) {
        int steps = 0;
        while (steps * Dt < seconds) ++steps;
        int step = 0;
        _device.Play(steps, [&] {
            if (step == 0 && _withMusic) Manager().PlayMusic(Core::Musics::InGameMusic);
            for (const Cue& cue : cues) {
                if (static_cast<int>(cue.At / Dt + 0.5f) != step) continue;
                if (cue.Pitch == NoPitch) Manager().PlaySFX(cue.Sound);
                else Manager().PlaySFX(cue.Sound, cue.Pitch);
            }
            _world.Step(Dt);
            ++step;
        });
        return _device.HeardLeft();
    }

private:
    bool _withMusic;
    engine::World _world;
    audiotest::LockstepAudio _device;  // goes before the world, which holds the device
};

struct MixCase {
    const char* Name;
    std::vector<Cue> Cues;
};
void PrintTo(const MixCase& c, std::ostream* out) { *out << c.Name; }

std::vector<Cue> Together(std::initializer_list<Sounds> sounds, float at = 0.1f) {
    std::vector<Cue> cues;
    for (Sounds s : sounds) cues.push_back({at, s});
    return cues;
}

// Ten merges into one slot: each card put down, the chime a step higher, the card below
// turning open, and a wild card earned at the fifth and the tenth.
std::vector<Cue> StreakRun() {
    std::vector<Cue> cues;
    for (int merge = 0; merge < 10; ++merge) {
        const float at = 0.1f + 0.3f * static_cast<float>(merge);
        cues.push_back({at, Sounds::PutInSlot});
        cues.push_back({at, Sounds::ComboMerge, merge});
        cues.push_back({at, Sounds::CardOpenShortSFX});
        if (merge % 5 == 4) cues.push_back({at, Sounds::WildCardCollect});
    }
    cues.push_back({3.0f, Sounds::CardComplete2048});
    cues.push_back({3.0f, Sounds::GoldIncomeSFX});
    return cues;
}

class SoundMixWorstTest : public ::testing::TestWithParam<MixCase> {};

TEST_P(SoundMixWorstTest, TheMixWithTheMusicNeverGoesBeyondFullScale) {
    OfflineMix mix(true);
    const std::vector<float> left = mix.Render(GetParam().Cues, 5.0f);
    EXPECT_LE(soundmeasure::Peak(left), engine::Limiter::Ceiling + 1e-6f);
    EXPECT_GT(soundmeasure::Peak(left), 0.5f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SoundMixWorstTest,
    ::testing::Values(
        MixCase{"three flips after the deal", Together({Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX})},
        MixCase{"five flips after the deal", Together({Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX,
                                                       Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX})},
        MixCase{"five flips over two frames with the deck card",
                {{0.1f, Sounds::CardOpenShortSFX}, {0.1f, Sounds::CardOpenShortSFX}, {0.1f, Sounds::CardOpenShortSFX},
                 {0.1f + Dt, Sounds::CardOpenShortSFX}, {0.1f + Dt, Sounds::CardOpenShortSFX}, {0.1f + Dt, Sounds::CardOpenLongSFX}}},
        MixCase{"two flips with a merge chime and the wild card",
                Together({Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX, Sounds::ComboMerge, Sounds::WildCardCollect})},
        MixCase{"every effect at once",
                Together({Sounds::CardOpenLongSFX, Sounds::CardOpenShortSFX, Sounds::GameFailSFX, Sounds::GoldIncomeSFX,
                          Sounds::NewItemAppearSFX, Sounds::WinSFX, Sounds::ComboMerge, Sounds::CardComplete2048,
                          Sounds::WildCardCollect, Sounds::PutInSlot, Sounds::Discard})},
        MixCase{"a streak run", StreakRun()}),
    ByCaseName{});

// Turned open in one frame, the table's cards sound like one card turned, not five.
TEST(SoundMixTest, FlipsInOneFrameSoundAsLoudAsOneFlip) {
    const float one = soundmeasure::Loudness(OfflineMix(false).Render(Together({Sounds::CardOpenShortSFX}), 0.5f));
    const float five = soundmeasure::Loudness(OfflineMix(false).Render(
        Together({Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX, Sounds::CardOpenShortSFX,
                  Sounds::CardOpenShortSFX}),
        0.5f));
    EXPECT_NEAR(five, one, 0.5f);
}

// Sounds that fit under full scale together pass the limiter untouched.
TEST(SoundMixTest, AQuietMixComesOutAsLoudAsItsParts) {
    OfflineMix mix(false);
    const std::vector<float> knock = mix.Render(Together({Sounds::PutInSlot}), 0.5f);
    EXPECT_NEAR(soundmeasure::Peak(knock), soundmeasure::Peak(OfflineMix::Manager().PutInSlot->Samples()), 1e-4f);
}

}  // namespace
