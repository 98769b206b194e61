#pragma once
#include <cstddef>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Limiter.h"

namespace engine {

// Mixes every playing voice into stereo float samples at one rate, through a limiter, so the
// sum of many effects never goes beyond full scale. Rendering may run on the audio device's
// thread while the game starts and stops voices; a device backend only hands it buffers, and
// tests render from it directly.
class Mixer : public AudioBackend {
public:
    static constexpr int Channels = 2;
    static constexpr size_t MaxVoices = 32;
    // Volume changes and stops glide over this long rather than jump, which would click.
    static constexpr float GlideSeconds = 0.005f;

    explicit Mixer(int sampleRate);

    Voice Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void Update() override;
    bool IsAudible() const override { return true; }

    // Fills interleaved stereo frames with the mix; the voices move on by as many frames.
    void Render(float* stereo, size_t frames);
    int SampleRate() const { return _rate; }
    size_t VoiceCount() const;

private:
    struct Playing {
        Voice Id;
        AudioClipPtr Clip;  // keeps the samples alive; let go of on the game's thread only
        const float* Samples;
        size_t Frames;
        int ClipChannels;
        double Step;      // clip frames a mixed frame
        double Position;  // in clip frames
        float Volume;
        float Target;
        bool Loop;
        bool Stopping;
        bool Done;
    };
    void Add(Playing& voice, float* stereo, size_t frames);
    void ForgetFinished();

    int _rate;
    float _glide;  // volume change a frame
    mutable std::mutex _lock;
    std::vector<Playing> _voices;
    Limiter _limiter;
    Voice _lastVoice = 0;
    bool _reportedFull = false;
};

}  // namespace engine
