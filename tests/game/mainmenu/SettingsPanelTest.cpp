/*
 * Drives the settings panel by clicks and the Esc key and checks what the player sees against what
 * is stored. Open waits 0.3 s, longer than the quarter second the panel takes to come in, so tests
 * that use it look at a settled panel. A switch is found through the name of its row, and its
 * state is read in up to three places: the sprite on the button, SettingsManager and the key-value
 * store.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/KeyValueStore.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "game/core/SettingsManager.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/mainmenu/MainMenuFixture.h"
#include "game/ui/mainmenu/buttons/MusicBut.h"

namespace main_menu_test {
namespace {

using Core::SettingsManager;

class SettingsPanelTest : public MainMenuFixture {
protected:
    void Open() {
        Click("SettingsBut");
        Run(0.3f);  // the panel has come in
    }
    bool ShowsOn(const std::string& row) const {
        auto* button = Find(row)->GetComponentInChildren<UI::MainMenu::Buttons::SettingToggleBut>();
        // The state is told only by the picture the button shows, so it works as long as the on
        // and off sprites have different sources. The row must exist and hold a switch.
        return button->GetComponent<engine::UIImage>()->Sprite.Source == button->OnSprite.Source;
    }
    engine::SceneObject* SwitchOf(const std::string& row) const {
        return &Find(row)->GetComponentInChildren<UI::MainMenu::Buttons::SettingToggleBut>()->GetObject();
    }
};

TEST_F(SettingsPanelTest, OnBothRoomScreensTheSwitchesFlipShowAndStoreTheirState) {
    struct Switch {
        const char* Row;
        const char* Key;
        // A function rather than a value, so the setting is read afresh after the click.
        bool (*IsOn)();
    };
    const Switch switches[] = {
        {"SoundRow", SettingsManager::IsSoundFXOnPref, &SettingsManager::IsSoundFXOn},
        {"MusicRow", SettingsManager::IsMusicOnPref, &SettingsManager::IsMusicOn},
        {"VibrationRow", SettingsManager::IsVibrationOnPref, &SettingsManager::IsVibrationOn},
        {"IdleHintRow", SettingsManager::IsIdleHintOnPref, &SettingsManager::IsIdleHintOn},
    };
    for (int group : {1, 2}) {
        // The first pass leaves the four settings stored as 0; without this the second screen
        // would start with its switches off and fail the first check of each row.
        std::filesystem::remove(data / engine::KeyValueStore::FileName);  // a first run for each screen
        Start(group);
        EXPECT_FALSE(Shown("SettingsMenu")) << group;
        Open();
        ASSERT_TRUE(Shown("SettingsMenu")) << group;
        EXPECT_TRUE(Shown("HowToPlayRow")) << group;
        for (const Switch& s : switches) {
            EXPECT_TRUE(ShowsOn(s.Row)) << s.Row;
            Click(SwitchOf(s.Row));
            EXPECT_FALSE(s.IsOn()) << s.Row;
            EXPECT_FALSE(ShowsOn(s.Row)) << s.Row;
            // The fallback of -1 tells a stored 0 from a key that was not written at all.
            EXPECT_EQ(engine::KeyValueStore::GetInt(s.Key, -1), 0) << s.Row;
        }
        Click("SettingsCloseBut");
        EXPECT_FALSE(Shown("SettingsMenu")) << group;
    }
}

TEST_F(SettingsPanelTest, EscClosesThePanelAndAPressOutsideItReachesNothingBelow) {
    Start();
    // A reference to the running count, so a press that reached the play button would show in it
    // without asking again.
    int& plays = Count(UI::MainMenu::Events::MainMenuUIEvents::OnClickPlayButton);
    Open();
    Click("PlayBut");  // under the panel's dim
    EXPECT_EQ(plays, 0);
    Escape();
    EXPECT_FALSE(Shown("SettingsMenu"));
    // An Esc with the panel already closed must leave things as they are, so that the next click
    // on the settings button still opens it.
    Escape();  // nothing left to close
    Open();
    EXPECT_TRUE(Shown("SettingsMenu"));
}

TEST_F(SettingsPanelTest, SwitchesAreKeptAcrossARestartAndThePanelOpensShowingThem) {
    Start();
    Open();
    Click(SwitchOf("MusicRow"));
    Click(SwitchOf("VibrationRow"));
    Restart();
    // Sound was not touched and serves as the control: it must come back on while the two flipped
    // switches come back off.
    EXPECT_TRUE(SettingsManager::IsSoundFXOn());
    EXPECT_FALSE(SettingsManager::IsMusicOn());
    EXPECT_FALSE(SettingsManager::IsVibrationOn());
    Open();
    EXPECT_TRUE(ShowsOn("SoundRow"));
    EXPECT_FALSE(ShowsOn("MusicRow"));
    EXPECT_FALSE(ShowsOn("VibrationRow"));
}

TEST_F(SettingsPanelTest, ThePanelComesInOverAQuarterSecondEachTimeItOpens) {
    Start();
    // The second visit shows that the entrance starts over; a panel left at its final dim and
    // scale would fail the checks made right after the click.
    for (int visit = 0; visit < 2; ++visit) {
        Click("SettingsBut");
        engine::SceneObject& dim = *Find("SettingsMenu");
        engine::SceneObject& panel = Child(dim, "Panel");
        // Half of the final 0.6 is the limit here, since the dim has only begun to darken.
        EXPECT_LT(dim.GetComponent<engine::UIImage>()->Color.A, 0.3f) << visit;
        EXPECT_LT(panel.GetTransform().LocalScale().x, 0.95f) << visit;
        Run(0.25f);
        EXPECT_NEAR(dim.GetComponent<engine::UIImage>()->Color.A, 0.6f, 1e-4f) << visit;
        EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1.0f, 1e-4f) << visit;
        Click("SettingsCloseBut");
    }
}

// Every row, the list of keys included, stays on a phone, a tablet and a landscape screen.
TEST_F(SettingsPanelTest, ThePanelShowsWholeOnEveryScreen) {
    struct Case {
        const char* Name;
        engine::Screen Size;
    };
    Start();
    for (const Case& c : {Case{"phone", {540, 1170}}, Case{"tablet", {1280, 1400}}, Case{"landscape", {1280, 720}}}) {
        // The size changes while the panel is closed and the room screen stays loaded, so each
        // opening has to fit the screen as it is now, not as it was at Start.
        world->GetScreen() = c.Size;
        Open();
        auto* panel = Child(*Find("SettingsMenu"), "Panel").GetComponent<engine::UIRect>();
        for (glm::vec2 corner : panel->ScreenCorners()) {
            EXPECT_GE(corner.x, 0.0f) << c.Name;
            EXPECT_GE(corner.y, 0.0f) << c.Name;
            EXPECT_LE(corner.x, static_cast<float>(c.Size.Width)) << c.Name;
            EXPECT_LE(corner.y, static_cast<float>(c.Size.Height)) << c.Name;
        }
        EXPECT_TRUE(Shown("KeysRow")) << c.Name;
        Click("SettingsCloseBut");
    }
}

}  // namespace
}  // namespace main_menu_test
