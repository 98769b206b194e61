/*
 * Counts each pulse request and plays it as rumble if a device could be opened, keeping that
 * device in shared state for later pulses.
 */
#include "engine/platform/Haptics.h"

#include <string>

#include <SDL.h>

#include "engine/platform/Log.h"

namespace engine {

namespace {
struct HapticState {
    bool Opened = false;
    SDL_Haptic* Device = nullptr;
    long Pulses = 0;
};
HapticState& State() {
    static HapticState state;
    return state;
}

SDL_Haptic* OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::Info(std::string("No haptics (") + SDL_GetError() + "): vibration pulses are skipped");
        return nullptr;
    }
    SDL_Haptic* device = SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr;
    // Rumble must be initialised before it can be played; a device that cannot do it is closed
    // again.
    if (device && SDL_HapticRumbleInit(device) == 0) return device;
    if (device) SDL_HapticClose(device);
    Log::Info("No haptic device with rumble: vibration pulses are skipped");
    return nullptr;
}
}  // namespace

void Haptics::LightImpact() {
    HapticState& s = State();
    ++s.Pulses;
    if (!s.Opened) {
        // Set before the attempt, so a failed opening is not tried, or logged, again on later
        // pulses.
        s.Opened = true;
        s.Device = OpenDevice();
    }
    if (s.Device) SDL_HapticRumblePlay(s.Device, LightStrength, LightMilliseconds);
}

long Haptics::PulseCount() { return State().Pulses; }

}  // namespace engine
