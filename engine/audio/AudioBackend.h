#pragma once
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace engine {

// What turns playing sources into sound. The audio system keeps the time of every source;
// a backend only renders (or, when silent, does nothing at all).
class AudioBackend {
public:
    using Voice = uint64_t;

    virtual ~AudioBackend() = default;
    // Begins one playback of the clip; the voice is never 0.
    virtual Voice Start(const AudioClipPtr& clip, float pitch, float volume, bool loop) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    // Once a frame: lets go of what is no longer needed.
    virtual void Update() {}
    // False for a backend that makes no sound.
    virtual bool IsAudible() const = 0;
};

}  // namespace engine
