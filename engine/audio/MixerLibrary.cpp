/*
 * Loads SDL_mixer at run time and hands out a table of its functions, all or nothing. The first
 * Load does the work through LoadOnce; later calls get the same table or the same stored error.
 */
#include "engine/audio/MixerLibrary.h"

#include <optional>

#include <SDL.h>

namespace engine {

namespace {

constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    std::optional<MixerLibrary> Library;
    std::string Error;
};

// Function is deduced from the table's field, so the cast takes the type declared in SDL_mixer's
// header.
template <typename Function>
bool Find(void* library, const char* name, Function& function, std::string& error) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    if (!function) error = SDL_GetError();
    return function != nullptr;
}

Loaded LoadOnce() {
    Loaded loaded;
    // Kept loaded until the game ends: the device's thread calls into it to the last.
    void* library = SDL_LoadObject(LibraryName);
    if (!library) {
        loaded.Error = SDL_GetError();
        return loaded;
    }
    MixerLibrary m{};
    std::string& e = loaded.Error;
    // The chain stops at the first function not found, so the error describes that one and Library
    // stays empty.
    if (Find(library, "Mix_OpenAudioDevice", m.OpenAudioDevice, e) && Find(library, "Mix_CloseAudio", m.CloseAudio, e) &&
        Find(library, "Mix_AllocateChannels", m.AllocateChannels, e) && Find(library, "Mix_SetPostMix", m.SetPostMix, e) &&
        Find(library, "Mix_QuickLoad_RAW", m.QuickLoad_RAW, e) && Find(library, "Mix_FreeChunk", m.FreeChunk, e) &&
        Find(library, "Mix_PlayChannelTimed", m.PlayChannelTimed, e) && Find(library, "Mix_HaltChannel", m.HaltChannel, e) &&
        Find(library, "Mix_Playing", m.Playing, e) && Find(library, "Mix_GetChunk", m.GetChunk, e) &&
        Find(library, "Mix_GroupAvailable", m.GroupAvailable, e) && Find(library, "Mix_Volume", m.Volume, e) &&
        Find(library, "Mix_RegisterEffect", m.RegisterEffect, e) &&
        Find(library, "Mix_UnregisterAllEffects", m.UnregisterAllEffects, e))
        loaded.Library = m;
    return loaded;
}

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    // Initialising a static local is thread-safe, and callers arriving meanwhile wait for it. A
    // failure is kept too: the library is not tried again in this run.
    static const Loaded loaded = LoadOnce();
    if (!loaded.Library) error = std::string(LibraryName) + ": " + loaded.Error;
    return loaded.Library ? &*loaded.Library : nullptr;
}

}  // namespace engine
