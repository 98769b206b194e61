#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"

namespace engine {

// Plays on an SDL audio device: every voice on a channel of its own mixer, looping voices
// included. Clips are converted to the device's format once per clip and pitch (pitch by
// resampling) and kept while the clip lives.
class SdlAudioBackend : public AudioBackend {
public:
    // What the mixer speaks; SDL converts it for the device when the device differs.
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;
    // Small enough that an effect sounds within about a hundredth of a second of its cause.
    static constexpr int BufferSamples = 512;
    static constexpr int MixerChannels = 32;
    // Pitches are rounded to this step before conversion, so the cache stays small.
    static constexpr int PitchSteps = 100;
    static constexpr size_t MaxConverted = 48;

    // Opens the default audio device; null with the reason when there is none. Logs nothing,
    // so it may run on a thread of its own.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // Frees what SDL keeps for the calling thread, for a thread SDL did not make that is about
    // to end (SDL frees it by itself only for its own threads).
    static void ForgetThread();
    // Rate, channels and driver, for the log.
    std::string Description() const;
    ~SdlAudioBackend() override;

    Voice Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void Update() override;
    bool IsAudible() const override { return true; }

private:
    struct Converted {
        std::weak_ptr<const AudioClip> Clip;
        std::vector<uint8_t> Bytes;  // frames in the device's format; the mixer reads them while they play
        const int16_t* Frames() const { return reinterpret_cast<const int16_t*>(Bytes.data()); }
    };
    using CacheKey = std::pair<const AudioClip*, int>;
    // Holds the mixer still: the device's thread mixes under the same lock.
    class DeviceLock;

    SdlAudioBackend();
    static void Fill(void* backend, uint8_t* stream, int bytes);
    const Converted* ConvertedFor(const AudioClipPtr& clip, int pitchKey);
    // Drops the conversions that `drop` picks, halting whatever still plays them.
    template <class Pick>
    void Forget(Pick drop);
    bool Convert(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const;
    bool ConvertDirectly(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const;
    int ChannelOf(Voice voice) const;

    uint32_t _device = 0;
    Mixer _mixer;
    std::map<CacheKey, Converted> _converted;
    std::vector<Voice> _channelVoices;
    Voice _lastVoice = 0;
    bool _reportedFull = false;
};

}  // namespace engine
