/*
 * Holds a clip's samples, or the step function that will produce them, and turns the second into
 * the first on demand. While _step is set the clip is not ready; each Prepare runs one step, and
 * the step that returns true leads to Finish, which clears _step, enforces the promised length and
 * may convert to 16-bit. The fields involved are mutable because const calls do this work.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

// _frames is declared before _samples and so is initialised first, while the parameter still holds
// its data; swapping the declarations would count a moved-from vector. A partial last frame is not
// counted: 5 stereo samples are 2 frames.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, std::vector<float> samples)
    : _name(std::move(name)),
      _sampleRate(sampleRate),
      _channels(channels),
      _frames(channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0),
      _samples(std::move(samples)) {
    Validate();
}

// The whole generator counts as a single step, so the first Prepare completes the clip.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, Generator generate)
    : AudioClip(std::move(name), sampleRate, channels, frames,
                [generate = std::move(generate)](std::vector<float>& samples) {
                    samples = generate();
                    return true;
                },
                0) {}

AudioClip::AudioClip(std::string name, int sampleRate, int channels, size_t frames, Step step, int)
    : _name(std::move(name)), _sampleRate(sampleRate), _channels(channels), _frames(frames), _step(std::move(step)) {
    Validate();
}

std::shared_ptr<AudioClip> AudioClip::MadeInSteps(std::string name, int sampleRate, int channels, size_t frames, Step step) {
    // make_shared cannot reach the private constructor, hence the plain new.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), sampleRate, channels, frames, std::move(step), 0));
}

std::shared_ptr<AudioClip> AudioClip::MadeInStepsAs16Bit(std::string name, int sampleRate, int channels, size_t frames, Step step) {
    auto clip = MadeInSteps(std::move(name), sampleRate, channels, frames, std::move(step));
    clip->_is16Bit = true;
    return clip;
}

// Bad values leave an empty mono clip that is already ready, so Length divides by 44100 and not by
// zero.
void AudioClip::Validate() {
    if (_sampleRate > 0 && (_channels == 1 || _channels == 2)) return;
    Log::Error("Audio clip \"" + _name + "\" has " + std::to_string(_channels) + " channels at " +
               std::to_string(_sampleRate) + " Hz; it plays as silence");
    _sampleRate = 44100;
    _channels = 1;
    _frames = 0;
    _samples.clear();
    _step = nullptr;
}

float AudioClip::Length() const { return static_cast<float>(static_cast<double>(_frames) / _sampleRate); }

bool AudioClip::Prepare() const {
    if (_step && _step(_samples)) Finish();
    return IsReady();
}

const std::vector<float>& AudioClip::Samples() const {
    while (!Prepare()) {
    }
    return _samples;
}

const std::vector<int16_t>& AudioClip::Pcm16() const {
    Samples();
    return _pcm16;
}

// The made samples must be as long as promised: what was played so far was timed by that length.
void AudioClip::Finish() const {
    // The step has returned by now, so dropping it does not destroy a function that is still
    // running.
    _step = nullptr;
    size_t expected = _frames * static_cast<size_t>(_channels);
    if (_samples.size() != expected) {
        Log::Error("Audio clip \"" + _name + "\" was made with " + std::to_string(_samples.size()) + " samples instead of " +
                   std::to_string(expected));
        _samples.resize(expected, 0.0f);
    }
    if (!_is16Bit) return;
    _pcm16.resize(expected);
    // Clamping first keeps the result inside int16_t: 1.5 becomes 32767 and -1.0 becomes -32767.
    for (size_t i = 0; i < expected; ++i)
        _pcm16[i] = static_cast<int16_t>(std::lround(std::clamp(_samples[i], -1.0f, 1.0f) * 32767.0f));
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<float>().swap(_samples);
}

}  // namespace engine
