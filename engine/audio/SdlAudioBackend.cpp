#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

namespace engine {

SdlAudioBackend::SdlAudioBackend() : Mixer(Frequency) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = BufferSamples;
    wanted.callback = &SdlAudioBackend::Fill;
    wanted.userdata = backend.get();
    // No changes allowed: SDL converts to whatever the hardware wants, so the mix is made as asked.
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
    return std::to_string(SampleRate()) + " Hz, " + std::to_string(Channels) + " channels, " + SDL_GetCurrentAudioDriver();
}

SdlAudioBackend::~SdlAudioBackend() {
    if (_device == 0) return;
    // Closing waits for a buffer being filled, so the mixer outlives every use of it.
    SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::Fill(void* backend, uint8_t* stream, int bytes) {
    const size_t frames = static_cast<size_t>(bytes) / (sizeof(float) * Channels);
    static_cast<SdlAudioBackend*>(backend)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine
