#pragma once

namespace Core {

// The player's three switches (sound effects, vibration, music) for the whole run: loaded from
// the key-value store at start-up, written back after each toggle, announced on a channel. A
// fourth, the idle hint, is kept the same way, except that a store without its key means on.
class SettingsManager {
public:
    SettingsManager() = delete;

    static constexpr const char* IsSoundFXOnPref = "IsSoundOn";
    static constexpr const char* IsVibrationOnPref = "IsVibrationOn";
    static constexpr const char* IsMusicOnPref = "IsMusicOn";
    static constexpr const char* IsIdleHintOnPref = "IsIdleHintOn";

    // All three are on until something is loaded or set.
    static bool IsSoundFXOn() { return _isSoundFXOn; }
    static bool IsVibrationOn() { return _isVibrationOn; }
    static bool IsMusicOn() { return _isMusicOn; }
    // The finger showing a move after a while without one; a store without the key means on.
    static bool IsIdleHintOn() { return _isIdleHintOn; }

    static bool ConvertIntToBool(int boolInt) { return boolInt != 0; }
    static int ConvertBoolToInt(bool intBool) { return intBool ? 1 : 0; }

    // A stored switch is set (raising its channel); a missing one is written as it stands, silently.
    static void LoadSettings();
    // Writes all the switches as 1 or 0.
    static void SaveSettings();

    // Store the switch and raise its channel; nothing is written.
    static void SetSoundFX(bool isOn);
    static void SetVibration(bool isOn);
    static void SetMusic(bool isOn);
    static void SetIdleHint(bool isOn);

    // Flip the switch, then save them all.
    static void ToggleSoundFX();
    static void ToggleVibration();
    static void ToggleMusic();
    static void ToggleIdleHint();

private:
    static inline bool _isSoundFXOn = true;
    static inline bool _isVibrationOn = true;
    static inline bool _isMusicOn = true;
    static inline bool _isIdleHintOn = true;
};

}  // namespace Core
