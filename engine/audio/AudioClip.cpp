#include "engine/audio/AudioClip.h"

#include "engine/platform/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _frames(channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0),
      _samples(std::move(samples)) {
    Validate();
}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, Generator generate)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _frames(frames), _generate(std::move(generate)) {
    Validate();
}

void AudioClip::Validate() {
    if (_sampleRate > 0 && (_channels == 1 || _channels == 2)) return;
    Log::Error("Audio clip \"" + _name + "\" has " + std::to_string(_channels) + " channels at " +
               std::to_string(_sampleRate) + " Hz; it plays as silence");
    _sampleRate = 44100;
    _channels = 1;
    _frames = 0;
    _samples.clear();
    _generate = nullptr;
}

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(_frames) / _sampleRate); }

const std::vector<float>& AudioClip::Samples() const {
    if (_generate) {
        _samples = _generate();
        _generate = nullptr;
        size_t expected = _frames * static_cast<size_t>(_channels);
        if (_samples.size() != expected) {
            Log::Error("Audio clip \"" + _name + "\" was made with " + std::to_string(_samples.size()) + " samples instead of " +
                       std::to_string(expected));
            _samples.resize(expected, 0.0f);
        }
    }
    return _samples;
}

}  // namespace engine
