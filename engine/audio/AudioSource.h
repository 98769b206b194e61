#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;

// Plays one clip at a time on its object. Volume changes apply while playing; pitch and loop
// are taken when playback starts. Playback begins within the frame Play() is called, so the
// caller may still set volume and pitch after calling it. Stops when its object goes inactive.
class AudioSource : public Component {
public:
    AudioClipPtr Clip;
    float Volume = 1.0f;  // 0..1
    float Pitch = 1.0f;   // playback speed; 2 plays an octave higher in half the time
    bool Loop = false;

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Seconds into the clip.
    float Time() const { return static_cast<float>(_time); }

protected:
    void OnDeactivate() override;

private:
    friend class AudioSystem;

    bool _playing = false;
    double _time = 0.0;  // double, so thousands of frame steps add up to the clip's length
    uint64_t _voice = 0;  // the backend's voice once started, 0 before
    float _playPitch = 1.0f;
    bool _playLoop = false;
    float _appliedVolume = -1.0f;
    float _share = 1.0f;  // of the clip's loudness, when it started together with copies of itself
};

}  // namespace engine
