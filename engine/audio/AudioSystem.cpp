#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {}

AudioSystem::~AudioSystem() {
    // A device still being opened is closed here, on the thread that made the system.
    if (_opening.valid()) _opening.get();
}

std::unique_ptr<AudioSystem> AudioSystem::WithDevice() {
    auto system = Silent();
    system->_deviceWanted = true;
    return system;
}

void AudioSystem::StartOpening() {
    _deviceWanted = false;
    // Probing the sound drivers can take a tenth of a second, or much longer with a slow sound
    // server. The thread only opens the device: it logs nothing and touches nothing else.
    _opening = std::async(std::launch::async, [] {
        Opened opened;
        opened.Device = SdlAudioBackend::Open(opened.Error);
        SdlAudioBackend::ForgetThread();
        return opened;
    });
}

void AudioSystem::AwaitDevice() {
    if (_deviceWanted) StartOpening();
    if (_opening.valid()) TakeDevice();
}

void AudioSystem::TakeDevice() {
    Opened opened = _opening.get();
    if (!opened.Device) {
        Log::Warning("No audio device (" + opened.Error + "): the game runs silently");
        return;
    }
    Log::Info("Audio: " + opened.Device->Description());
    _backend = std::move(opened.Device);
    // What played silently so far starts again on the device.
    for (auto& ref : _playing)
        if (AudioSource* source = ref.Get()) source->_voice = 0;
}

std::unique_ptr<AudioSystem> AudioSystem::Silent() { return std::make_unique<AudioSystem>(std::make_unique<SilentAudioBackend>()); }

AudioSystem& AudioSystem::Of(World& world) {
    if (auto* system = world.GetSystem<AudioSystem>()) return *system;
    return world.AddSystem(Silent());
}

void AudioSystem::Begin(AudioSource& source) {
    if (std::none_of(_playing.begin(), _playing.end(), [&](const Ref<AudioSource>& r) { return r.Get() == &source; }))
        _playing.emplace_back(&source);
}

void AudioSystem::End(AudioSource& source) {
    if (source._voice != 0) _backend->Stop(source._voice);
}

void AudioSystem::StartVoice(AudioSource& source, float share) {
    float pitch = source.Pitch;
    if (!std::isfinite(pitch) || pitch < MinPitch || pitch > MaxPitch) {
        float safe = std::isfinite(pitch) ? std::clamp(pitch, MinPitch, MaxPitch) : 1.0f;
        Log::Warning("Audio source on \"" + source.GetObject().Name + "\": pitch " + std::to_string(pitch) + " plays as " +
                     std::to_string(safe));
        pitch = safe;
    }
    source._playPitch = pitch;
    source._playLoop = source.Loop;
    source._appliedVolume = std::clamp(source.Volume, 0.0f, 1.0f);
    source._share = share;
    source._voice = _backend->Start(source.Clip, pitch, source._appliedVolume * share, source._playLoop);
}

// Sources asked to play this frame start now, with the volume and pitch they were given since;
// their time runs from the next frame. One clip started n times at once would sound n times as
// loud, so each of them plays at 1/n: together they sound like the clip played once.
void AudioSystem::StartWaiting() {
    std::vector<AudioSource*> starting;
    for (const Ref<AudioSource>& ref : _playing) {
        AudioSource* source = ref.Get();
        if (!source || !source->_playing || source->_voice != 0) continue;
        // A clip still being made gets one share of its making a frame, then sounds; a silent
        // backend needs no samples at all.
        if (_backend->IsAudible() && !source->Clip->Prepare()) continue;
        starting.push_back(source);
    }
    for (AudioSource* source : starting) {
        const auto sameClip = std::count_if(starting.begin(), starting.end(),
                                            [source](const AudioSource* other) { return other->Clip == source->Clip; });
        StartVoice(*source, 1.0f / static_cast<float>(sameClip));
    }
}

void AudioSystem::Tick(World& world, float deltaTime) {
    // The first frame is drawn after this tick and shown at the end of its step.
    if (_deviceWanted && world.FrameCount() > 1) StartOpening();
    if (_opening.valid() && _opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) TakeDevice();
    for (size_t i = 0; i < _playing.size(); ++i) {
        AudioSource* source = _playing[i].Get();
        if (!source || !source->_playing) continue;
        if (!source->Clip) {  // its clip was taken away while it played
            source->Stop();
            continue;
        }
        if (source->_voice == 0) continue;  // it starts below
        float volume = std::clamp(source->Volume, 0.0f, 1.0f);
        if (volume != source->_appliedVolume) {
            source->_appliedVolume = volume;
            _backend->SetVolume(source->_voice, volume * source->_share);
        }
        const double length = static_cast<double>(source->Clip->Frames()) / source->Clip->SampleRate();
        source->_time += static_cast<double>(deltaTime) * source->_playPitch;
        if (source->_time < length) continue;
        if (source->_playLoop && length > 0.0) source->_time = std::fmod(source->_time, length);
        else if (!source->_playLoop) source->Stop();
        else source->_time = 0.0;
    }
    StartWaiting();
    std::erase_if(_playing, [](const Ref<AudioSource>& r) { return !r || !r->_playing; });
    _backend->Update();
}

bool AudioSystem::IsBusy() const {
    // An idle window keeps stepping until the device is there, so the music starts on it.
    if (_deviceWanted || _opening.valid()) return true;
    return std::any_of(_playing.begin(), _playing.end(), [](const Ref<AudioSource>& r) {
        const AudioSource* s = r.Get();
        return s && s->_playing && (s->_voice == 0 || !s->_playLoop);
    });
}

size_t AudioSystem::PlayingCount() const {
    return std::count_if(_playing.begin(), _playing.end(), [](const Ref<AudioSource>& r) { return r && r->_playing; });
}

}  // namespace engine
