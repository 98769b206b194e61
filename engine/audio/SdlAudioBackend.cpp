#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, BufferSamples) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(MixerChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(rate, format, channels));
}

std::string SdlAudioBackend::Description() const {
    return std::to_string(_rate) + " Hz, " + std::to_string(_channels) + " channels, " + SDL_GetCurrentAudioDriver();
}

SdlAudioBackend::SdlAudioBackend(int rate, uint16_t format, int channels)
    : _rate(rate), _format(format), _channels(channels), _channelVoices(MixerChannels, 0) {}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    _converted.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The usual case, the clip's own speed on a 16-bit device at its rate, written directly: several
// times faster than a general conversion, which matters for a long piece of music.
bool SdlAudioBackend::ConvertDirectly(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const {
    if (pitchKey != PitchSteps || clip.SampleRate() != _rate || _format != AUDIO_S16SYS || _channels < 1 || _channels > 2) return false;
    const std::vector<float>& samples = clip.Samples();
    const size_t frames = clip.Frames();
    const int in = clip.Channels();
    bytes.resize(frames * static_cast<size_t>(_channels) * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(bytes.data());
    const auto level = [](float x) {
        const float v = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
        return static_cast<Sint16>(v + (v >= 0.0f ? 0.5f : -0.5f));
    };
    for (size_t f = 0; f < frames; ++f) {
        const float left = samples[f * in];
        const float right = samples[f * in + in - 1];
        if (_channels == 2) {
            out[2 * f] = level(left);
            out[2 * f + 1] = level(right);
        } else {
            out[f] = level(0.5f * (left + right));
        }
    }
    return true;
}

bool SdlAudioBackend::Convert(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const {
    if (ConvertDirectly(clip, pitchKey, bytes)) return true;
    const std::vector<float>& samples = clip.Samples();
    // Playing the samples as if they had been recorded faster raises the pitch and shortens them.
    int sourceRate = static_cast<int>(std::lround(static_cast<double>(clip.SampleRate()) * pitchKey / PitchSteps));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip.Channels()), sourceRate, _format,
                                                 static_cast<Uint8>(_channels), _rate);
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

bool SdlAudioBackend::IsInUse(const Mix_Chunk* chunk) const {
    for (int ch = 0; ch < MixerChannels; ++ch)
        if (Mix_Playing(ch) && Mix_GetChunk(ch) == chunk) return true;
    return false;
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, int pitchKey) {
    CacheKey key{clip.get(), pitchKey};
    auto found = _converted.find(key);
    // A clip made at the address of a freed one must not find the old one's sound.
    if (found != _converted.end() && found->second.Clip.lock() == clip) return found->second.Chunk.get();
    if (found != _converted.end()) _converted.erase(found);
    if (_converted.size() >= MaxConverted)
        std::erase_if(_converted, [this](const auto& entry) { return !IsInUse(entry.second.Chunk.get()); });

    Converted converted;
    converted.Clip = clip;
    if (!Convert(*clip, pitchKey, converted.Bytes) || converted.Bytes.empty()) {
        Log::Error("Audio clip \"" + clip->Name() + "\" could not be prepared for the device: " + SDL_GetError());
        return nullptr;
    }
    converted.Chunk.reset(Mix_QuickLoad_RAW(converted.Bytes.data(), static_cast<Uint32>(converted.Bytes.size())));
    if (!converted.Chunk) return nullptr;
    Mix_Chunk* chunk = converted.Chunk.get();
    _converted.emplace(key, std::move(converted));
    return chunk;
}

AudioBackend::Voice SdlAudioBackend::Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) {
    Voice voice = ++_lastVoice;
    int pitchKey = std::max(1, static_cast<int>(std::lround(pitch * PitchSteps)));
    Mix_Chunk* chunk = clip ? ChunkFor(clip, pitchKey) : nullptr;
    if (!chunk) return voice;
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        if (!_reportedFull) Log::Warning("Audio: every mixer channel is busy; sounds beyond them are skipped");
        _reportedFull = true;
        return voice;
    }
    Mix_Volume(channel, MixerVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return voice;
    _channelVoices[static_cast<size_t>(channel)] = voice;
    return voice;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    auto it = std::find(_channelVoices.begin(), _channelVoices.end(), voice);
    return it == _channelVoices.end() ? -1 : static_cast<int>(it - _channelVoices.begin());
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioBackend::Stop(Voice voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    _channelVoices[static_cast<size_t>(channel)] = 0;
    Mix_HaltChannel(channel);
}

void SdlAudioBackend::Update() {
    for (int ch = 0; ch < MixerChannels; ++ch)
        if (_channelVoices[static_cast<size_t>(ch)] != 0 && !Mix_Playing(ch)) _channelVoices[static_cast<size_t>(ch)] = 0;
    std::erase_if(_converted, [](const auto& entry) { return entry.second.Clip.expired(); });
}

}  // namespace engine
