/*
 * Checks that a light impact adds one haptic pulse while the vibration setting is on and none
 * while it is off.
 */
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "game/core/SettingsManager.h"
#include "game/core/VibrationManager.h"

namespace {

TEST(VibrationManagerTest, ALightImpactIsAskedForOnlyWhileVibrationIsOn) {
    struct Case {
        bool On;
        long Pulses;
    };
    for (Case c : {Case{false, 0}, Case{true, 1}, Case{false, 0}}) {
        Core::SettingsManager::SetVibration(c.On);
        // The counter runs on from case to case, so only the difference is compared.
        long before = engine::Haptics::PulseCount();
        Core::VibrationManager::DoLightImpact();
        EXPECT_EQ(engine::Haptics::PulseCount() - before, c.Pulses) << (c.On ? "on" : "off");
    }
    Core::SettingsManager::SetVibration(true);
}

}  // namespace
