#pragma once

namespace Core {

// The game's one haptic cue, felt on every merge while the player has vibration on.
class VibrationManager {
public:
    VibrationManager() = delete;
    static void DoLightImpact();
};

}  // namespace Core
