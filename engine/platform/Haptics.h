#pragma once

namespace engine {

// Short vibration pulses: SDL rumble on the first haptic device. The device is opened on the
// first pulse; without one the pulse does nothing and the log says so once.
class Haptics {
public:
    static constexpr float LightStrength = 0.25f;
    static constexpr unsigned LightMilliseconds = 20;

    static void LightImpact();
    // Pulses asked for so far, felt or not.
    static long PulseCount();
};

}  // namespace engine
