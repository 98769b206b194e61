#pragma once
#include "engine/audio/AudioBackend.h"

namespace engine {

// For headless runs and machines without an audio device: sources keep their time, nothing sounds.
class SilentAudioBackend : public AudioBackend {
public:
    Voice Start(const AudioClipPtr&, float, float, bool) override { return ++_lastVoice; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    bool IsAudible() const override { return false; }

private:
    Voice _lastVoice = 0;
};

}  // namespace engine
