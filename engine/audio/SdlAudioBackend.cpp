#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * Mixer::MaxVolume)); }
}  // namespace

class SdlAudioBackend::DeviceLock {
public:
    explicit DeviceLock(SDL_AudioDeviceID device) : _device(device) { SDL_LockAudioDevice(_device); }
    ~DeviceLock() { SDL_UnlockAudioDevice(_device); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    SDL_AudioDeviceID _device;
};

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    auto backend = std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = Channels;
    wanted.samples = BufferSamples;
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    // SDL converts to whatever the device takes, so the mixer always speaks 16-bit stereo.
    backend->_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (backend->_device == 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(backend->_device, 0);
    return backend;
}

void SdlAudioBackend::ForgetThread() { SDL_TLSCleanup(); }

std::string SdlAudioBackend::Description() const {
    return std::to_string(Frequency) + " Hz, " + std::to_string(Channels) + " channels, " + SDL_GetCurrentAudioDriver();
}

SdlAudioBackend::SdlAudioBackend() : _mixer(MixerChannels, Channels), _channelVoices(MixerChannels, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);  // waits for the device's thread, which mixes no more
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Fill(void* backend, uint8_t* stream, int bytes) {
    auto& self = *static_cast<SdlAudioBackend*>(backend);
    self._mixer.Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / (sizeof(int16_t) * Channels));
}

// The usual case, the clip's own speed at the mixer's rate, written directly: several times
// faster than a general conversion, which matters for a long piece of music.
bool SdlAudioBackend::ConvertDirectly(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const {
    if (pitchKey != PitchSteps || clip.SampleRate() != Frequency) return false;
    const std::vector<float>& samples = clip.Samples();
    const size_t frames = clip.Frames();
    const int in = clip.Channels();
    bytes.resize(frames * Channels * sizeof(int16_t));
    auto* out = reinterpret_cast<int16_t*>(bytes.data());
    const auto level = [](float x) {
        const float v = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
        return static_cast<int16_t>(v + (v >= 0.0f ? 0.5f : -0.5f));
    };
    for (size_t f = 0; f < frames; ++f) {
        out[2 * f] = level(samples[f * in]);
        out[2 * f + 1] = level(samples[f * in + in - 1]);
    }
    return true;
}

bool SdlAudioBackend::Convert(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const {
    if (ConvertDirectly(clip, pitchKey, bytes)) return true;
    const std::vector<float>& samples = clip.Samples();
    // Playing the samples as if they had been recorded faster raises the pitch and shortens them.
    int sourceRate = static_cast<int>(std::lround(static_cast<double>(clip.SampleRate()) * pitchKey / PitchSteps));
    SDL_AudioStream* stream =
        SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), sourceRate, AUDIO_S16SYS, Channels, Frequency);
    if (!stream) return false;
    bool ok = samples.empty() || SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float))) == 0;
    ok = ok && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        int got = bytes.empty() ? 0 : SDL_AudioStreamGet(stream, bytes.data(), static_cast<int>(bytes.size()));
        ok = got >= 0;
        bytes.resize(ok ? static_cast<size_t>(got) : 0);
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

template <class Pick>
void SdlAudioBackend::Forget(Pick drop) {
    DeviceLock lock(_device);
    std::erase_if(_converted, [&](const auto& entry) {
        if (!drop(entry.second)) return false;
        _mixer.HaltAll(entry.second.Frames());
        return true;
    });
}

const SdlAudioBackend::Converted* SdlAudioBackend::ConvertedFor(const AudioClipPtr& clip, int pitchKey) {
    CacheKey key{clip.get(), pitchKey};
    auto found = _converted.find(key);
    // A clip made at the address of a freed one must not find the old one's sound.
    if (found != _converted.end() && found->second.Clip.lock() == clip) return &found->second;
    if (found != _converted.end()) Forget([&](const Converted& c) { return &c == &found->second; });
    if (_converted.size() >= MaxConverted) {
        DeviceLock lock(_device);
        std::erase_if(_converted, [this](const auto& entry) { return !_mixer.Uses(entry.second.Frames()); });
    }

    Converted converted;
    converted.Clip = clip;
    if (!Convert(*clip, pitchKey, converted.Bytes) || converted.Bytes.empty()) {
        Log::Error("Audio clip \"" + clip->Name() + "\" could not be prepared for the device: " + SDL_GetError());
        return nullptr;
    }
    return &_converted.emplace(key, std::move(converted)).first->second;
}

AudioBackend::Voice SdlAudioBackend::Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) {
    Voice voice = ++_lastVoice;
    int pitchKey = std::max(1, static_cast<int>(std::lround(pitch * PitchSteps)));
    const Converted* converted = clip ? ConvertedFor(clip, pitchKey) : nullptr;
    if (!converted) return voice;
    const size_t frames = converted->Bytes.size() / (sizeof(int16_t) * Channels);
    int channel = -1;
    {
        DeviceLock lock(_device);
        channel = _mixer.Play(converted->Frames(), frames, MixerVolume(volume), loop);
    }
    if (channel < 0) {
        if (!_reportedFull) Log::Warning("Audio: every mixer channel is busy; sounds beyond them are skipped");
        _reportedFull = true;
        return voice;
    }
    _channelVoices[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    auto it = std::find(_channelVoices.begin(), _channelVoices.end(), voice);
    return it == _channelVoices.end() ? -1 : static_cast<int>(it - _channelVoices.begin());
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    DeviceLock lock(_device);
    _mixer.SetVolume(channel, MixerVolume(volume));
}

void SdlAudioBackend::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    _channelVoices[static_cast<size_t>(channel)] = 0;
    DeviceLock lock(_device);
    _mixer.Halt(channel);
}

void SdlAudioBackend::Update() {
    {
        DeviceLock lock(_device);
        for (int ch = 0; ch < MixerChannels; ++ch)
            if (_channelVoices[static_cast<size_t>(ch)] != 0 && !_mixer.IsPlaying(ch)) _channelVoices[static_cast<size_t>(ch)] = 0;
    }
    Forget([](const Converted& c) { return c.Clip.expired(); });
}

}  // namespace engine
