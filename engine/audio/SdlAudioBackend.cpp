#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/audio/MixerLibrary.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr float Glide = 1.0f / (SdlAudioBackend::GlideSeconds * SdlAudioBackend::Frequency);  // volume change a frame
}  // namespace

void SdlAudioBackend::ChunkDeleter::operator()(Mix_Chunk* chunk) const { Mixer->FreeChunk(chunk); }

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    const MixerLibrary* mixer = MixerLibrary::Load(error);
    if (!mixer) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No changes allowed: SDL converts to whatever the hardware wants, so the channels' effects
    // and the limiter always see float stereo at our rate.
    if (mixer->OpenAudioDevice(Frequency, AUDIO_F32SYS, Channels, BufferSamples, nullptr, 0) != 0) {
        error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    mixer->AllocateChannels(MixerChannels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend(*mixer));
    mixer->SetPostMix(&SdlAudioBackend::Restore, backend.get());
    return backend;
}

void SdlAudioBackend::ForgetThread() { SDL_TLSCleanup(); }

std::string SdlAudioBackend::Description() const {
    return std::to_string(Frequency) + " Hz, " + std::to_string(Channels) + " channels, " + SDL_GetCurrentAudioDriver();
}

SdlAudioBackend::SdlAudioBackend(const MixerLibrary& mixer) : _mix(mixer), _silence(SilenceFrames * Channels, 0.0f) {}

SdlAudioBackend::~SdlAudioBackend() {
    _mix.HaltChannel(-1);
    _mix.SetPostMix(nullptr, nullptr);
    _converted.clear();
    _mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// On the device's thread, for each playing channel before the sum: the voice's volume, gliding.
void SdlAudioBackend::Scale(int, void* stream, int bytes, void* gain) {
    auto& g = *static_cast<ChannelGain*>(gain);
    auto* samples = static_cast<float*>(stream);
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * Channels);
    const float target = g.Target.load(std::memory_order_relaxed);
    for (size_t f = 0; g.Fed && f < frames; ++f) {
        const bool past = g.FedAt >= g.FedFrames;
        samples[2 * f] = past ? 0.0f : g.Fed[2 * g.FedAt] / 32767.0f;
        samples[2 * f + 1] = past ? 0.0f : g.Fed[2 * g.FedAt + 1] / 32767.0f;
        if (!past && ++g.FedAt == g.FedFrames && g.FedLoops) g.FedAt = 0;
    }
    for (size_t f = 0; f < frames; ++f) {
        if (g.Level != target) g.Level += std::clamp(target - g.Level, -Glide, Glide);
        const float scale = g.Level * Headroom;
        samples[2 * f] *= scale;
        samples[2 * f + 1] *= scale;
    }
    if (g.Level == 0.0f && g.Stopping.load(std::memory_order_relaxed)) g.FadedOut.store(true, std::memory_order_relaxed);
}

// On the device's thread, after the sum: the headroom given back, and the limiter keeps the
// result under full scale.
void SdlAudioBackend::Restore(void* backend, uint8_t* stream, int bytes) {
    auto* samples = reinterpret_cast<float*>(stream);
    const size_t count = static_cast<size_t>(bytes) / sizeof(float);
    for (size_t i = 0; i < count; ++i) samples[i] /= Headroom;
    static_cast<SdlAudioBackend*>(backend)->_limiter.Process(samples, count / Channels);
}

void SdlAudioBackend::SetAfterEachMix(std::function<void(size_t frames)> afterEachMix) {
    // Taking it away locks the audio, so no call is under way while it changes.
    _mix.UnregisterAllEffects(MIX_CHANNEL_POST);
    _afterEachMix = std::move(afterEachMix);
    if (_afterEachMix) _mix.RegisterEffect(MIX_CHANNEL_POST, &SdlAudioBackend::AfterMix, nullptr, this);
}

void SdlAudioBackend::AfterMix(int, void*, int bytes, void* backend) {
    static_cast<SdlAudioBackend*>(backend)->_afterEachMix(static_cast<size_t>(bytes) / (sizeof(float) * Channels));
}

bool SdlAudioBackend::Convert(const AudioClip& clip, int pitchKey, std::vector<uint8_t>& bytes) const {
    const std::vector<float>& samples = clip.Samples();
    const int in = clip.Channels();
    // An effect at its own speed at the device's rate only needs its one side doubled.
    if (!clip.Is16Bit() && pitchKey == PitchSteps && clip.SampleRate() == Frequency) {
        const size_t frames = clip.Frames();
        bytes.resize(frames * Channels * sizeof(float));
        auto* out = reinterpret_cast<float*>(bytes.data());
        for (size_t f = 0; f < frames; ++f) {
            out[2 * f] = samples[f * in];
            out[2 * f + 1] = samples[f * in + in - 1];
        }
        return true;
    }
    // Playing the samples as if they had been recorded faster raises the pitch and shortens them.
    const int sourceRate = static_cast<int>(std::lround(static_cast<double>(clip.SampleRate()) * pitchKey / PitchSteps));
    const std::vector<int16_t>& pcm16 = clip.Pcm16();
    const size_t sampleBytes = clip.Is16Bit() ? sizeof(int16_t) : sizeof(float);
    SDL_AudioStream* stream = SDL_NewAudioStream(clip.Is16Bit() ? AUDIO_S16SYS : AUDIO_F32SYS, static_cast<Uint8>(in),
                                                 sourceRate, AUDIO_F32SYS, Channels, Frequency);
    if (!stream) return false;
    // The resampler holds back the last few milliseconds even when flushed: silence fed after
    // the clip pushes them out, and the sound is cut back to its length at the new speed.
    const std::vector<uint8_t> silence(static_cast<size_t>(in) * 4 * BufferSamples * sampleBytes, 0);
    const auto put = [stream](const void* part, size_t size) {
        return size == 0 || SDL_AudioStreamPut(stream, part, static_cast<int>(size)) == 0;
    };
    const void* source = clip.Is16Bit() ? static_cast<const void*>(pcm16.data()) : samples.data();
    const size_t sourceBytes = (clip.Is16Bit() ? pcm16.size() : samples.size()) * sampleBytes;
    bool ok = put(source, sourceBytes) && put(silence.data(), silence.size()) && SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = bytes.empty() ? 0 : SDL_AudioStreamGet(stream, bytes.data(), static_cast<int>(bytes.size()));
        ok = got >= 0;
        const auto frames = static_cast<size_t>(std::llround(static_cast<double>(clip.Frames()) * Frequency / sourceRate));
        bytes.resize(ok ? std::min(static_cast<size_t>(got), frames * Channels * sizeof(float)) : 0);
    }
    SDL_FreeAudioStream(stream);
    return ok;
}

bool SdlAudioBackend::IsInUse(const Mix_Chunk* chunk) const {
    for (int ch = 0; ch < MixerChannels; ++ch)
        if (_mix.Playing(ch) && _mix.GetChunk(ch) == chunk) return true;
    return false;
}

const SdlAudioBackend::Converted* SdlAudioBackend::ChunkFor(const AudioClipPtr& clip, int pitchKey) {
    const CacheKey key{clip.get(), pitchKey};
    if (auto found = _converted.find(key); found != _converted.end()) return &found->second;
    if (_converted.size() >= MaxConverted)
        std::erase_if(_converted, [this](const auto& entry) { return !IsInUse(entry.second.Chunk.get()); });

    Converted converted;
    converted.Clip = clip;
    converted.Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>(nullptr, ChunkDeleter{&_mix});
    // Music is stereo at the device's rate: its samples are played where they are, as SDL_mixer
    // only reads a chunk, so a long piece starts without a copy; kept as 16-bit, they are written
    // over a looping silence by the channel's effect.
    const std::vector<float>& samples = clip->Samples();
    Uint8* data = nullptr;
    size_t bytes = 0;
    const bool asItIs = pitchKey == PitchSteps && clip->SampleRate() == Frequency && clip->Channels() == Channels;
    if (asItIs && clip->Is16Bit()) {
        converted.Fed = &clip->Pcm16();
        data = reinterpret_cast<Uint8*>(_silence.data());
        bytes = _silence.size() * sizeof(float);
    } else if (asItIs) {
        data = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data()));
        bytes = samples.size() * sizeof(float);
    } else if (Convert(*clip, pitchKey, converted.Bytes)) {
        data = converted.Bytes.data();
        bytes = converted.Bytes.size();
    }
    if (bytes == 0) {
        Log::Error("Audio clip \"" + clip->Name() + "\" could not be prepared for the device: " + SDL_GetError());
        return nullptr;
    }
    converted.Chunk.reset(_mix.QuickLoad_RAW(data, static_cast<Uint32>(bytes)));
    if (!converted.Chunk) return nullptr;
    return &_converted.emplace(key, std::move(converted)).first->second;
}

AudioBackend::Voice SdlAudioBackend::Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) {
    const Voice voice = ++_lastVoice;
    const int pitchKey = std::max(1, static_cast<int>(std::lround(pitch * PitchSteps)));
    const Converted* converted = clip && clip->Frames() > 0 ? ChunkFor(clip, pitchKey) : nullptr;
    if (!converted) return voice;
    Mix_Chunk* chunk = converted->Chunk.get();
    const int channel = _mix.GroupAvailable(-1);
    if (channel < 0) {
        if (!_reportedFull) Log::Warning("Audio: every mixer channel is busy; sounds beyond them are skipped");
        _reportedFull = true;
        return voice;
    }
    // The channel is idle, so its gain is ours to set until it plays.
    ChannelGain& gain = _gains[static_cast<size_t>(channel)];
    const float level = std::clamp(volume, 0.0f, 1.0f);
    gain.Level = level;
    gain.Target.store(level);
    gain.Stopping.store(false);
    gain.FadedOut.store(false);
    gain.Fed = converted->Fed ? converted->Fed->data() : nullptr;
    gain.FedFrames = converted->Fed ? clip->Frames() : 0;
    gain.FedAt = 0;
    gain.FedLoops = loop;
    // A fed clip plays on a looping silence: once round it for each stretch of the clip.
    const int loops = loop ? -1 : converted->Fed ? static_cast<int>((clip->Frames() - 1) / SilenceFrames) : 0;
    // A channel's effects are dropped whenever it finishes, so each play registers its own.
    _mix.UnregisterAllEffects(channel);
    _mix.Volume(channel, MIX_MAX_VOLUME);
    if (_mix.RegisterEffect(channel, &SdlAudioBackend::Scale, nullptr, &gain) == 0 ||
        _mix.PlayChannelTimed(channel, chunk, loops, -1) < 0) {
        _mix.UnregisterAllEffects(channel);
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
    if (const int channel = ChannelOf(voice); channel >= 0)
        _gains[static_cast<size_t>(channel)].Target.store(std::clamp(volume, 0.0f, 1.0f));
}

// The voice fades out on the device's thread; its channel is halted once it is silent.
void SdlAudioBackend::Stop(Voice voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) return;
    _channelVoices[static_cast<size_t>(channel)] = 0;
    ChannelGain& gain = _gains[static_cast<size_t>(channel)];
    gain.Stopping.store(true);
    gain.Target.store(0.0f);
}

void SdlAudioBackend::Update() {
    for (int ch = 0; ch < MixerChannels; ++ch) {
        const auto at = static_cast<size_t>(ch);
        if (_gains[at].FadedOut.load() && _mix.Playing(ch)) _mix.HaltChannel(ch);
        if (_channelVoices[at] != 0 && !_mix.Playing(ch)) _channelVoices[at] = 0;
    }
    std::erase_if(_converted, [this](const auto& entry) {
        return entry.second.Clip.use_count() == 1 && !IsInUse(entry.second.Chunk.get());
    });
}

}  // namespace engine
