/*
 * Checks how the switches in memory, the stored keys and the announcements move together.
 * LoadSettings takes stored values into the switches and fills in missing keys, a toggle changes
 * one switch and writes the keys, and a setter changes memory alone. The tests prepare the store
 * directly, attach a SwitchListener where announcements matter, and read the keys back raw.
 * Switches and store are both static, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/SettingsFixture.h"
#include "game/core/events/CoreEvents.h"

namespace {

using Core::SettingsManager;
using Core::Events::CoreEvents;
using engine::KeyValueStore;

// Writes down every switch announcement, in order.
struct SwitchListener : engine::Trackable {
    // Order and repeats are kept, so a comparison covers the sequence and the number of
    // announcements.
    std::vector<std::string> Heard;
    // Listens from construction to destruction. A test creates it after preparing the switches, so
    // that the preparation is not heard. The idle hint has no entry here.
    SwitchListener() {
        CoreEvents::OnSoundFXToggled.AddListener(this, &SwitchListener::Sound);
        CoreEvents::OnVibrationToggled.AddListener(this, &SwitchListener::Vibration);
        CoreEvents::OnMusicToggled.AddListener(this, &SwitchListener::Music);
    }
    ~SwitchListener() override {
        CoreEvents::OnSoundFXToggled.RemoveListener(this, &SwitchListener::Sound);
        CoreEvents::OnVibrationToggled.RemoveListener(this, &SwitchListener::Vibration);
        CoreEvents::OnMusicToggled.RemoveListener(this, &SwitchListener::Music);
    }
    void Sound(bool on) { Heard.push_back(std::string("sound ") + (on ? "on" : "off")); }
    void Vibration(bool on) { Heard.push_back(std::string("vibration ") + (on ? "on" : "off")); }
    void Music(bool on) { Heard.push_back(std::string("music ") + (on ? "on" : "off")); }
};

class SettingsManagerTest : public SettingsFixture {
protected:
    // Lists the keys in the order sound, vibration, music. The default of -99 marks a missing key
    // and cannot be mistaken for a stored 0 or 1.
    static std::vector<int> Stored() {
        return {KeyValueStore::GetInt("IsSoundOn", -99), KeyValueStore::GetInt("IsVibrationOn", -99),
                KeyValueStore::GetInt("IsMusicOn", -99)};
    }
};

TEST_F(SettingsManagerTest, FirstRunWritesEveryKeyAsOnWithoutAnnouncingAnything) {
    SwitchListener listener;
    SettingsManager::LoadSettings();
    EXPECT_EQ(Stored(), (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(SettingsManager::IsSoundFXOn());
    EXPECT_TRUE(SettingsManager::IsVibrationOn());
    EXPECT_TRUE(SettingsManager::IsMusicOn());
    EXPECT_TRUE(listener.Heard.empty());
}

// A stored value is announced even if it changes nothing: sound is already on and is still heard
// as on. The keys are written in another order than they are announced, so the sequence comes from
// LoadSettings and not from the store.
TEST_F(SettingsManagerTest, StoredValuesSetTheSwitchesInOrderAndAnyNonZeroIsOn) {
    struct Case {
        int Stored;
        bool On;
    };
    // Zero alone means off. Both 2 and -1 turn the music on, so the value is not compared with 1.
    for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}, Case{-1, true}}) {
        KeyValueStore::SetInt("IsMusicOn", c.Stored);
        KeyValueStore::SetInt("IsSoundOn", 1);
        KeyValueStore::SetInt("IsVibrationOn", 0);
        // Created anew on each pass, so Heard starts empty and holds the announcements of one
        // load.
        SwitchListener listener;
        SettingsManager::LoadSettings();
        EXPECT_EQ(SettingsManager::IsMusicOn(), c.On) << c.Stored;
        EXPECT_FALSE(SettingsManager::IsVibrationOn());
        EXPECT_EQ(listener.Heard,
                  (std::vector<std::string>{"sound on", "vibration off", std::string("music ") + (c.On ? "on" : "off")}));
    }
}

// The stored 0 survives and is announced, while the two missing keys become 1 in silence. A load
// that wrote defaults over existing keys would lose the player's choice.
TEST_F(SettingsManagerTest, OnlyMissingKeysAreWrittenWhenLoading) {
    KeyValueStore::SetInt("IsVibrationOn", 0);
    SwitchListener listener;
    SettingsManager::LoadSettings();
    EXPECT_EQ(Stored(), (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"vibration off"}));
}

// The fixture leaves sound on, so the first toggle writes 0 and the second writes 1.
TEST_F(SettingsManagerTest, TogglingTwiceWritesZeroThenOneAndAnnouncesEachChange) {
    SwitchListener listener;
    SettingsManager::ToggleSoundFX();
    EXPECT_EQ(KeyValueStore::GetInt("IsSoundOn"), 0);
    EXPECT_FALSE(SettingsManager::IsSoundFXOn());
    SettingsManager::ToggleSoundFX();
    EXPECT_EQ(KeyValueStore::GetInt("IsSoundOn"), 1);
    EXPECT_EQ(listener.Heard, (std::vector<std::string>{"sound off", "sound on"}));
}

// The written values come from the switches in memory, not from what the store held. When sound is
// toggled, the result is 0, 1, 1, and the stale 7 of the music key has become 1.
TEST_F(SettingsManagerTest, EachToggleRewritesAllThreeKeys) {
    struct Case {
        const char* Name;
        void (*Toggle)();
        std::vector<int> Written;
    };
    const Case cases[] = {
        {"sound", &SettingsManager::ToggleSoundFX, {0, 1, 1}},
        {"vibration", &SettingsManager::ToggleVibration, {1, 0, 1}},
        {"music", &SettingsManager::ToggleMusic, {1, 1, 0}},
    };
    for (const Case& c : cases) {
        AllOn();
        KeyValueStore::Clear();
        KeyValueStore::SetInt("IsMusicOn", 7);  // stale values that did not change are written afresh
        c.Toggle();
        EXPECT_EQ(Stored(), c.Written) << c.Name;
    }
}

// The fixture relies on this: turning everything on through the setters leaves no keys behind, so
// a test can still begin as a first run.
TEST_F(SettingsManagerTest, SettersChangeTheSwitchButWriteNothing) {
    SettingsManager::SetMusic(false);
    SettingsManager::SetVibration(false);
    EXPECT_FALSE(KeyValueStore::HasKey("IsMusicOn"));
    EXPECT_FALSE(KeyValueStore::HasKey("IsVibrationOn"));
    EXPECT_FALSE(SettingsManager::IsMusicOn());
}

TEST_F(SettingsManagerTest, ASavedChoiceIsThereInTheNextRun) {
    SettingsManager::LoadSettings();
    SettingsManager::ToggleMusic();
    SettingsManager::ToggleVibration();
    // Puts the switches in memory back to on. The two that are off at the end can then have come
    // just from the stored file.
    AllOn();
    // Drops the values held in memory but leaves the saved file. If the file went too, the load
    // would find no keys and turn everything on.
    KeyValueStore::Clear();  // the next run opens the file afresh
    SettingsManager::LoadSettings();
    EXPECT_TRUE(SettingsManager::IsSoundFXOn());
    EXPECT_FALSE(SettingsManager::IsVibrationOn());
    EXPECT_FALSE(SettingsManager::IsMusicOn());
}

// The idle hint's switch came later than the others: a store written before it has no key.
TEST_F(SettingsManagerTest, TheIdleHintIsOnUnlessTheStoreSaysOffAndATogglePersistsIt) {
    struct Case {
        const char* Name;
        // A negative number stands for leaving the key out and is not written to the store.
        int Stored;  // -1: no key
        bool On;
    };
    for (Case c : {Case{"no key", -1, true}, Case{"off", 0, false}, Case{"on", 1, true}}) {
        AllOn();
        // Memory is set to the opposite of the expected result, so a load that left the switch
        // alone would fail in all three cases.
        SettingsManager::SetIdleHint(!c.On);  // what the last run left in memory does not count
        KeyValueStore::Clear();
        if (c.Stored >= 0) KeyValueStore::SetInt("IsIdleHintOn", c.Stored);
        SettingsManager::LoadSettings();
        EXPECT_EQ(SettingsManager::IsIdleHintOn(), c.On) << c.Name;
    }
    AllOn();
    KeyValueStore::Clear();
    SettingsManager::ToggleIdleHint();
    EXPECT_EQ(KeyValueStore::GetInt("IsIdleHintOn", -99), 0);
    // Toggling the hint writes the other three keys as well, with their current values.
    EXPECT_EQ(Stored(), (std::vector<int>{1, 1, 1}));
    // Turned on in memory again, so the off read at the end must come from the file.
    SettingsManager::SetIdleHint(true);
    KeyValueStore::Clear();  // the next run opens the file afresh
    SettingsManager::LoadSettings();
    EXPECT_FALSE(SettingsManager::IsIdleHintOn());
}

}  // namespace
