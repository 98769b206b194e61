#pragma once
#include <string>

#include <SDL_mixer.h>

namespace engine {

// SDL_mixer's functions, loaded the first time the audio device is looked for rather than with
// the game: the library brings some thirty of its own (decoders, synthesizers, sound servers),
// and loading them all at start would hold up the first frame by several milliseconds.
struct MixerLibrary {
    decltype(&Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_SetPostMix) SetPostMix;
    decltype(&Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_GetChunk) GetChunk;
    decltype(&Mix_GroupAvailable) GroupAvailable;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_RegisterEffect) RegisterEffect;
    decltype(&Mix_UnregisterAllEffects) UnregisterAllEffects;

    // The functions, loaded once (any thread); null with the reason when the library or one
    // of them is missing.
    static const MixerLibrary* Load(std::string& error);
};

}  // namespace engine
