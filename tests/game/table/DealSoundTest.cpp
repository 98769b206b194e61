#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/SoundMeasure.h"
#include "engine/AudioTestSupport.h"
#include "engine/audio/Limiter.h"
#include "game/core/SettingsManager.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Five cards side by side: all of them turn open together when the deal ends.
const std::vector<TableCard> OpenRow = {
    {1, {-8.0f, 6.0f}}, {2, {-4.0f, 6.0f}}, {3, {0.0f, 6.0f}}, {4, {4.0f, 6.0f}}, {5, {8.0f, 6.0f}},
};

// The game heard through the audio device, its frames run in step with the device.
class DealSoundTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Core::SettingsManager::SetMusic(false);  // the flips alone, so one flip's loudness is a sharp bound
        audioBackend = device.Open();
    }
    void TearDown() override {
        GameFixture::TearDown();
        Core::SettingsManager::SetMusic(true);
    }
    // Short flips that began to play in the frame just run.
    int FlipsStartedNow() const {
        int started = 0;
        for (auto* source : world.FindObjectsOfType<engine::AudioSource>())
            started += source->Clip == Core::SoundManager::Instance->CardOpenShortSFX && source->IsPlaying() && source->Time() == 0.0f;
        return started;
    }

    audiotest::LockstepAudio device;
};

TEST_F(DealSoundTest, TheCardsTurnedOpenAfterTheDealSoundTogetherWithoutGoingBeyondFullScale) {
    Start(3, OpenRow);
    int mostAtOnce = 0;
    const int frames = static_cast<int>(std::ceil((DealOf(static_cast<int>(OpenRow.size())) + 1.0f) / Dt));
    device.Play(frames, [&] {
        Frame();
        mostAtOnce = std::max(mostAtOnce, FlipsStartedNow());
    });
    EXPECT_EQ(mostAtOnce, static_cast<int>(OpenRow.size()));
    const std::vector<float> heard = device.HeardLeft();
    EXPECT_GT(soundmeasure::Peak(heard), 0.5f) << "the flips are heard";
    EXPECT_LE(soundmeasure::Peak(heard), engine::Limiter::Ceiling + 1e-6f);
    // Together they are about as loud as one flip (the deal has a few quieter sounds of its own), not five.
    EXPECT_LT(soundmeasure::Peak(heard), soundmeasure::Peak(Core::SoundManager::Instance->CardOpenShortSFX->Samples()) + 0.05f);
}

}  // namespace
}  // namespace game_test
