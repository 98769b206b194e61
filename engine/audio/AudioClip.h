#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Sound in memory: interleaved float samples in -1..1 at a sample rate, one or two channels.
// A clip can be made on first use: its length is known at once, its samples are produced the
// first time someone asks for them (long music is not synthesized before it is needed).
class AudioClip {
public:
    using Generator = std::function<std::vector<float>()>;

    AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples);
    AudioClip(std::string name, int sampleRate, int channels, size_t frames, Generator generate);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    int Channels() const { return _channels; }
    // Samples per channel.
    size_t Frames() const { return _frames; }
    // Seconds.
    float Length() const;
    // Produces the samples of a deferred clip on the first call.
    const std::vector<float>& Samples() const;
    bool IsReady() const { return !_generate; }

private:
    void Validate();

    std::string _name;
    int _sampleRate;
    int _channels;
    size_t _frames;
    mutable std::vector<float> _samples;
    mutable Generator _generate;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
