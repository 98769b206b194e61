#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/Mixer.h"

namespace engine {

// The mix played through SDL's audio device: the device's thread asks for buffers and the
// mixer fills them.
class SdlAudioBackend : public Mixer {
public:
    static constexpr int Frequency = 44100;
    // Small enough that an effect sounds within about a hundredth of a second of its cause.
    static constexpr int BufferSamples = 512;

    // Opens the default audio device; null with the reason when there is none. Logs nothing,
    // so it may run on a thread of its own.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    // Frees what SDL keeps for the calling thread, for a thread SDL did not make that is about
    // to end (SDL frees it by itself only for its own threads).
    static void ForgetThread();
    // Rate, channels and driver, for the log.
    std::string Description() const;
    ~SdlAudioBackend() override;

private:
    SdlAudioBackend();
    static void Fill(void* backend, uint8_t* stream, int bytes);

    uint32_t _device = 0;
};

}  // namespace engine
