#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound in memory: interleaved float samples in -1..1 at a sample rate, one or two channels.
// A clip can be made later: its length is known at once, its samples are produced when they
// are first needed, all at once or a share per frame (long music is not synthesized before
// it is played, and never in one long stall).
class AudioClip {
public:
    // Makes all the samples in one go.
    using Generator = std::function<std::vector<float>()>;
    // Does one share of the work on the growing samples; true once they are complete.
    using Step = std::function<bool(std::vector<float>& samples)>;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, int channels, size_t frames, Generator generate);
    static std::shared_ptr<AudioClip> MadeInSteps(std::string name, int sampleRate, int channels, size_t frames, Step step);
    // As MadeInSteps, but once made the samples are kept as 16-bit: half the memory, for long
    // music. Samples() is then empty and Pcm16() holds them, full scale at 32767.
    static std::shared_ptr<AudioClip> MadeInStepsAs16Bit(std::string name, int sampleRate, int channels, size_t frames, Step step);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    // Samples per channel.
    size_t Frames() const { return _frames; }
    // Seconds.
    float Length() const;
    // Does one share of the making; true when the samples are ready.
    bool Prepare() const;
    // The samples, finishing their making first when needed.
    const std::vector<float>& Samples() const;
    // The samples of a clip kept as 16-bit, finishing their making first when needed.
    const std::vector<int16_t>& Pcm16() const;
    bool Is16Bit() const { return _is16Bit; }
    bool IsReady() const { return !_step; }

private:
    AudioClip(std::string name, int sampleRate, int channels, size_t frames, Step step, int);
    void Validate();
    void Finish() const;

    std::string _name;
    int _sampleRate;
    int _channels;
    size_t _frames;
    mutable std::vector<float> _samples;
    mutable std::vector<int16_t> _pcm16;
    mutable Step _step;
    bool _is16Bit = false;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
