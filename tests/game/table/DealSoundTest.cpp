#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "content/SoundMeasure.h"
#include "engine/audio/Mixer.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

// Five cards side by side: all of them turn open together when the deal ends.
const std::vector<TableCard> OpenRow = {
    {1, {-8.0f, 6.0f}}, {2, {-4.0f, 6.0f}}, {3, {0.0f, 6.0f}}, {4, {4.0f, 6.0f}}, {5, {8.0f, 6.0f}},
};

// The game heard through a mixer that the test renders a frame's worth at a time.
class DealSoundTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto mixer = std::make_unique<engine::Mixer>(soundmeasure::Rate);
        _mixer = mixer.get();
        audioBackend = std::move(mixer);
    }
    void HearFrame() {
        Frame();
        std::vector<float> buffer(2 * soundmeasure::Rate / 60);
        _mixer->Render(buffer.data(), buffer.size() / 2);
        for (size_t f = 0; f < buffer.size() / 2; ++f) heard.push_back(buffer[2 * f]);
    }
    // Short flips that began to play in the frame just run.
    int FlipsStartedNow() const {
        int started = 0;
        for (auto* source : world.FindObjectsOfType<engine::AudioSource>())
            started += source->Clip == Core::SoundManager::Instance->CardOpenShortSFX && source->IsPlaying() && source->Time() == 0.0f;
        return started;
    }

    std::vector<float> heard;

private:
    engine::Mixer* _mixer = nullptr;
};

TEST_F(DealSoundTest, TheCardsTurnedOpenAfterTheDealSoundTogetherWithoutGoingBeyondFullScale) {
    Start(3, OpenRow);
    int mostAtOnce = 0;
    for (float t = 0.0f; t < DealOf(static_cast<int>(OpenRow.size())) + 1.0f; t += Dt) {
        HearFrame();
        mostAtOnce = std::max(mostAtOnce, FlipsStartedNow());
    }
    EXPECT_EQ(mostAtOnce, static_cast<int>(OpenRow.size()));
    EXPECT_LE(soundmeasure::Peak(heard), 1.0f);
    // Together they are as loud as one flip over the music, not five.
    EXPECT_LT(soundmeasure::Peak(heard), soundmeasure::Peak(Core::SoundManager::Instance->CardOpenShortSFX->Samples()) + 0.1f);
}

}  // namespace
}  // namespace game_test
