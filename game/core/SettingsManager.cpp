/*
 * Holds four on/off switches in static memory and mirrors them to the key-value store as 1 or 0.
 * The setters change memory and raise a channel; the toggles call a setter and then write all
 * four, so listeners are told before the store is updated. Loading goes through the same setters,
 * so a listener must already be subscribed to hear a stored value.
 */
#include "game/core/SettingsManager.h"

#include "engine/platform/KeyValueStore.h"
#include "game/core/events/CoreEvents.h"

namespace Core {

using engine::KeyValueStore;
using Events::CoreEvents;

namespace {
// A stored switch goes through its setter; a missing one is written as it stands.
void LoadSwitch(const char* key, bool current, void (*set)(bool)) {
    if (KeyValueStore::HasKey(key)) set(SettingsManager::ConvertIntToBool(KeyValueStore::GetInt(key)));
    else KeyValueStore::SetInt(key, SettingsManager::ConvertBoolToInt(current));
}
}  // namespace

void SettingsManager::LoadSettings() {
    LoadSwitch(IsSoundFXOnPref, _isSoundFXOn, &SetSoundFX);
    LoadSwitch(IsVibrationOnPref, _isVibrationOn, &SetVibration);
    LoadSwitch(IsMusicOnPref, _isMusicOn, &SetMusic);
    // The fallback 1 becomes true, so this channel is raised even when the key is missing, and the
    // key itself is first written by SaveSettings.
    SetIdleHint(ConvertIntToBool(KeyValueStore::GetInt(IsIdleHintOnPref, 1)));
}

void SettingsManager::SaveSettings() {
    KeyValueStore::SetInt(IsSoundFXOnPref, ConvertBoolToInt(_isSoundFXOn));
    KeyValueStore::SetInt(IsVibrationOnPref, ConvertBoolToInt(_isVibrationOn));
    KeyValueStore::SetInt(IsMusicOnPref, ConvertBoolToInt(_isMusicOn));
    KeyValueStore::SetInt(IsIdleHintOnPref, ConvertBoolToInt(_isIdleHintOn));
}

void SettingsManager::SetSoundFX(bool isOn) {
    // Stored before the channel is raised, so a listener that reads IsSoundFXOn sees the new
    // value.
    _isSoundFXOn = isOn;
    CoreEvents::OnSoundFXToggled.Invoke(isOn);
}

void SettingsManager::SetVibration(bool isOn) {
    _isVibrationOn = isOn;
    CoreEvents::OnVibrationToggled.Invoke(isOn);
}

void SettingsManager::SetMusic(bool isOn) {
    _isMusicOn = isOn;
    CoreEvents::OnMusicToggled.Invoke(isOn);
}

void SettingsManager::SetIdleHint(bool isOn) {
    _isIdleHintOn = isOn;
    CoreEvents::OnIdleHintToggled.Invoke(isOn);
}

void SettingsManager::ToggleSoundFX() {
    SetSoundFX(!_isSoundFXOn);
    SaveSettings();
}

void SettingsManager::ToggleVibration() {
    SetVibration(!_isVibrationOn);
    SaveSettings();
}

void SettingsManager::ToggleMusic() {
    SetMusic(!_isMusicOn);
    SaveSettings();
}

void SettingsManager::ToggleIdleHint() {
    SetIdleHint(!_isIdleHintOn);
    SaveSettings();
}

}  // namespace Core
