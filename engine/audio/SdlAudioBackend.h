#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Plays through SDL_mixer: every voice on a mixer channel of its own, looping voices included.
// Clips are converted to the device's format once per clip and pitch (pitch by resampling)
// and kept while the clip lives.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int Frequency = 44100;
    // Small enough that an effect sounds within about a hundredth of a second of its cause.
    static constexpr int BufferSamples = 512;
    static constexpr int MixerChannels = 32;
    // Pitches are rounded to this step before conversion, so the cache stays small.
    static constexpr int PitchSteps = 100;
    static constexpr size_t MaxConverted = 48;

    // Opens the default audio device; null with the reason when there is none. Logs nothing,
    // so it may run on a thread of its own.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // Rate, channels and driver, for the log.
    std::string Description() const;
    ~SdlAudioBackend() override;

    Voice Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void Update() override;
    bool IsAudible() const override { return true; }

private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        std::weak_ptr<const AudioClip> Clip;
        std::vector<uint8_t> Bytes;  // the chunk points into these
        // Declared after Bytes so it goes first: freeing a chunk halts the channels playing it.
        std::unique_ptr<Mix_Chunk, ChunkDeleter> Chunk;
    };
    using CacheKey = std::pair<const AudioClip*, int>;

    SdlAudioBackend(int rate, uint16_t format, int channels);
    Mix_Chunk* ChunkFor(const AudioClipPtr& clip, int pitchKey);
    bool Convert(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const;
    bool ConvertDirectly(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const;
    bool IsInUse(const Mix_Chunk* chunk) const;
    int ChannelOf(Voice voice) const;

    int _rate;
    uint16_t _format;
    int _channels;
    std::map<CacheKey, Converted> _converted;
    std::vector<Voice> _channelVoices;
    Voice _lastVoice = 0;
    bool _reportedFull = false;
};

}  // namespace engine
