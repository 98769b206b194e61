#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

Mixer::Mixer(int sampleRate) : _rate(sampleRate), _glide(1.0f / (GlideSeconds * sampleRate)), _limiter(sampleRate) {
    _voices.reserve(MaxVoices);
}

AudioBackend::Voice Mixer::Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) {
    const Voice id = ++_lastVoice;
    if (!clip || clip->Frames() == 0) return id;
    // Made here, on the game's thread, so the device's thread only ever reads finished samples.
    const float* samples = clip->Samples().data();
    std::lock_guard guard(_lock);
    ForgetFinished();
    if (_voices.size() >= MaxVoices) {
        if (!_reportedFull) Log::Warning("Audio: " + std::to_string(MaxVoices) + " voices are playing; sounds beyond them are skipped");
        _reportedFull = true;
        return id;
    }
    const float level = std::clamp(volume, 0.0f, 1.0f);
    _voices.push_back({.Id = id, .Clip = clip, .Samples = samples, .Frames = clip->Frames(), .ClipChannels = clip->Channels(),
                       .Step = static_cast<double>(clip->SampleRate()) / _rate * pitch, .Position = 0.0, .Volume = level,
                       .Target = level, .Loop = loop, .Stopping = false, .Done = false});
    return id;
}

void Mixer::SetVolume(Voice voice, float volume) {
    std::lock_guard guard(_lock);
    for (Playing& p : _voices)
        if (p.Id == voice && !p.Stopping) p.Target = std::clamp(volume, 0.0f, 1.0f);
}

void Mixer::Stop(Voice voice) {
    std::lock_guard guard(_lock);
    for (Playing& p : _voices)
        if (p.Id == voice) {
            p.Stopping = true;
            p.Target = 0.0f;
        }
}

void Mixer::Update() {
    std::lock_guard guard(_lock);
    ForgetFinished();
}

size_t Mixer::VoiceCount() const {
    std::lock_guard guard(_lock);
    return static_cast<size_t>(std::count_if(_voices.begin(), _voices.end(), [](const Playing& p) { return !p.Done; }));
}

void Mixer::ForgetFinished() {
    std::erase_if(_voices, [](const Playing& p) { return p.Done; });
}

void Mixer::Render(float* stereo, size_t frames) {
    std::fill(stereo, stereo + frames * Channels, 0.0f);
    {
        std::lock_guard guard(_lock);
        for (Playing& voice : _voices)
            if (!voice.Done) Add(voice, stereo, frames);
    }
    _limiter.Process(stereo, frames);
    for (size_t i = 0; i < frames * Channels; ++i) stereo[i] = std::clamp(stereo[i], -1.0f, 1.0f);
}

// Reads the clip at its own speed (between two of its frames the sound is interpolated).
void Mixer::Add(Playing& voice, float* stereo, size_t frames) {
    const int in = voice.ClipChannels;
    const auto at = [&](size_t frame, int channel) {
        if (frame >= voice.Frames) {
            if (!voice.Loop) return 0.0f;
            frame %= voice.Frames;
        }
        return voice.Samples[frame * in + std::min(channel, in - 1)];
    };
    for (size_t f = 0; f < frames; ++f) {
        if (voice.Position >= static_cast<double>(voice.Frames)) {
            if (!voice.Loop) {
                voice.Done = true;
                return;
            }
            voice.Position = std::fmod(voice.Position, static_cast<double>(voice.Frames));
        }
        if (voice.Volume != voice.Target) {
            voice.Volume += std::clamp(voice.Target - voice.Volume, -_glide, _glide);
        } else if (voice.Stopping && voice.Volume == 0.0f) {
            voice.Done = true;
            return;
        }
        const size_t i = static_cast<size_t>(voice.Position);
        const float t = static_cast<float>(voice.Position - static_cast<double>(i));
        for (int c = 0; c < Channels; ++c) {
            const float a = at(i, c), b = at(i + 1, c);
            stereo[2 * f + c] += (a + (b - a) * t) * voice.Volume;
        }
        voice.Position += voice.Step;
    }
}

}  // namespace engine
