#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Limiter.h"

struct Mix_Chunk;

namespace engine {

struct MixerLibrary;

// Plays through SDL_mixer: every voice on a mixer channel of its own, looping voices included.
// Clips are converted to the device's format once per clip and pitch (pitch by resampling)
// and kept while the game holds the clip; stereo at the device's rate plays as it is. SDL_mixer may clamp its sum of channels at full scale, so
// each channel is played far below it and the sum is brought back up through a limiter: many
// effects at once come out under full scale, turned down rather than clipped.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int Frequency = 44100;
    static constexpr int Channels = 2;
    // Small enough that an effect sounds within about a hundredth of a second of its cause.
    static constexpr int BufferSamples = 512;
    static constexpr int MixerChannels = 32;
    // Every channel at full scale still sums to full scale; a power of two, so it is undone exactly.
    static constexpr float Headroom = 1.0f / MixerChannels;
    // Volume changes and stops glide over this long rather than jump, which would click.
    static constexpr float GlideSeconds = 0.005f;
    // Pitches are rounded to this step before conversion, so the cache stays small.
    static constexpr int PitchSteps = 1000;
    static constexpr size_t MaxConverted = 48;
    // Frames of the silent chunk a 16-bit clip is fed over.
    static constexpr size_t SilenceFrames = 4096;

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

    // Called on the device's thread after each buffer is mixed, before the limiter, with the
    // audio locked, until replaced or cleared with null (which waits for a call under way to
    // end). What it starts sounds from the next buffer on: a test runs the game in step with
    // the device there.
    void SetAfterEachMix(std::function<void(size_t frames)> afterEachMix);

private:
    struct ChunkDeleter {
        const MixerLibrary* Mixer;
        ChunkDeleter() : Mixer(nullptr) {}
        explicit ChunkDeleter(const MixerLibrary* mixer) : Mixer(mixer) {}
        void operator()(Mix_Chunk* chunk) const;
    };
    struct Converted {
        AudioClipPtr Clip;           // held while a channel may play it; let go of with the game's last hold
        std::vector<uint8_t> Bytes;  // the chunk points into these, or into the clip's own samples
        // A 16-bit clip played as it is: the chunk is silence the channel's effect writes it over.
        const std::vector<int16_t>* Fed = nullptr;
        // Declared after Bytes so it goes first: freeing a chunk halts the channels playing it.
        std::unique_ptr<Mix_Chunk, ChunkDeleter> Chunk;
    };
    using CacheKey = std::pair<const AudioClip*, int>;
    // A channel's loudness: set by the game, followed by the device's thread frame by frame.
    struct ChannelGain {
        std::atomic<float> Target{0.0f};
        std::atomic<bool> Stopping{false};
        std::atomic<bool> FadedOut{false};  // a stop has reached silence; the channel may be halted
        float Level = 0.0f;                 // the device's thread's, but while the channel is idle
        // A 16-bit clip the channel plays from where it is (set, as Level, while idle).
        const int16_t* Fed = nullptr;
        size_t FedFrames = 0;
        size_t FedAt = 0;
        bool FedLoops = false;
    };

    explicit SdlAudioBackend(const MixerLibrary& mixer);
    static void Scale(int channel, void* stream, int bytes, void* gain);
    static void Restore(void* backend, uint8_t* stream, int bytes);
    static void AfterMix(int channel, void* stream, int bytes, void* backend);
    const Converted* ChunkFor(const AudioClipPtr& clip, int pitchKey);
    bool Convert(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const;
    bool IsInUse(const Mix_Chunk* chunk) const;
    int ChannelOf(Voice voice) const;

    const MixerLibrary& _mix;
    std::map<CacheKey, Converted> _converted;
    std::vector<float> _silence;  // what the chunk of a fed clip holds, looped
    std::array<Voice, MixerChannels> _channelVoices{};
    std::array<ChannelGain, MixerChannels> _gains;
    Limiter _limiter{Frequency};
    std::function<void(size_t)> _afterEachMix;  // read on the device's thread only while registered
    Voice _lastVoice = 0;
    bool _reportedFull = false;
};

}  // namespace engine
