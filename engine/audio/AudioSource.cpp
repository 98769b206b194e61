/*
 * Keeps a source's own playing state and leaves the sound to the world's AudioSystem, which gives
 * the source its voice later, in its tick.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace engine {

void AudioSource::Play() {
    // Clears time and voice, so playing again restarts from zero.
    Stop();
    if (!Clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Audio source on inactive \"" + GetObject().Name + "\" cannot play");
        return;
    }
    _playing = true;
    AudioSystem::Of(GetWorld()).Begin(*this);
}

void AudioSource::Stop() {
    if (_voice != 0)
        if (auto* system = GetWorld().GetSystem<AudioSystem>()) system->End(*this);
    _playing = false;
    _voice = 0;
    _time = 0.0;
}

void AudioSource::OnDeactivate() { Stop(); }

}  // namespace engine
