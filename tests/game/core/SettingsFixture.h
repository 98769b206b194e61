#pragma once
#include <gtest/gtest.h>

#include "engine/PlatformTempFolder.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/KeyValueStore.h"
#include "game/core/SettingsManager.h"

// A fresh settings store in a temporary data folder, and the switches as a new run finds them.
class SettingsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataDirectory::Override(_data.Path());
        engine::KeyValueStore::Clear();
        AllOn();
    }
    void TearDown() override {
        AllOn();
        engine::KeyValueStore::Clear();
    }
    static void AllOn() {
        Core::SettingsManager::SetSoundFX(true);
        Core::SettingsManager::SetVibration(true);
        Core::SettingsManager::SetMusic(true);
        Core::SettingsManager::SetIdleHint(true);
    }

private:
    PlatformTempFolder _data;
};
