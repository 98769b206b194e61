/*
 * Asks the platform for a light haptic pulse while vibration is on.
 */
#include "game/core/VibrationManager.h"

#include "engine/platform/Haptics.h"
#include "game/core/SettingsManager.h"

namespace Core {

void VibrationManager::DoLightImpact() {
    if (SettingsManager::IsVibrationOn()) engine::Haptics::LightImpact();
}

}  // namespace Core
