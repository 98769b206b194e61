/*
 * Checks the settings buttons in both directions: a click must change the switch in
 * SettingsManager, and the button's image must follow the switch. Make builds a button while its
 * object is inactive and then activates it, Click fires the button's event without pointer input,
 * and ShowsOn reads the picture back. The switches are static and outlive a button, so the fixture
 * and the loop put them back to on before measuring.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "game/core/SettingsFixture.h"
#include "game/core/events/MainMenuUIEvents.h"
#include "game/ui/mainmenu/buttons/IdleHintBut.h"
#include "game/ui/mainmenu/buttons/MusicBut.h"
#include "game/ui/mainmenu/buttons/SettingsBut.h"
#include "game/ui/mainmenu/buttons/SoundSFXBut.h"
#include "game/ui/mainmenu/buttons/VibrationBut.h"

namespace {

using Core::SettingsManager;
using namespace UI::MainMenu::Buttons;

class SettingsButtonsTest : public SettingsFixture {
public:
    // The button and image components are added before T, and the object stays inactive until both
    // sprites are set. Activation draws the current state, so activating earlier would draw it
    // without the sprites. The object belongs to the world, and the returned reference lasts as
    // long as it does.
    template <class T>
    T& Make() {
        engine::SceneObject& object = world.CreateObject("switch");
        object.SetActive(false);  // built like a panel that opens later
        object.AddComponent<engine::UIButton>();
        object.AddComponent<engine::UIImage>();
        T& button = object.AddComponent<T>();
        button.OnSprite = engine::Sprite{on};
        button.OffSprite = engine::Sprite{off};
        object.SetActive(true);
        return button;
    }
    static void Click(engine::Component& button) { button.GetComponent<engine::UIButton>()->OnClick.Invoke(); }
    // Compares texture pointers, not pixels.
    static bool ShowsOn(engine::Component& button) { return button.GetComponent<engine::UIImage>()->Sprite.Source == on; }

    engine::World world;
    // Two separate textures of equal size, made once for the whole class. They must stay distinct
    // objects, as ShowsOn tells them apart by identity.
    static inline const engine::TexturePtr on = std::make_shared<engine::Texture>(engine::Image(1, 1), "on");
    static inline const engine::TexturePtr off = std::make_shared<engine::Texture>(engine::Image(1, 1), "off");
};

TEST_F(SettingsButtonsTest, EachSwitchButtonTogglesItsOwnSwitchAndShowsItsState) {
    // Make returns the common base type, so one loop can handle four button classes. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* Name;
        SettingToggleBut& (*Make)(SettingsButtonsTest&);
        bool (*IsOn)();
    };
    const Case cases[] = {
        {"sound", [](SettingsButtonsTest& t) -> SettingToggleBut& { return t.Make<SoundSFXBut>(); }, &SettingsManager::IsSoundFXOn},
        {"music", [](SettingsButtonsTest& t) -> SettingToggleBut& { return t.Make<MusicBut>(); }, &SettingsManager::IsMusicOn},
        {"vibration", [](SettingsButtonsTest& t) -> SettingToggleBut& { return t.Make<VibrationBut>(); },
         &SettingsManager::IsVibrationOn},
        {"idle hint", [](SettingsButtonsTest& t) -> SettingToggleBut& { return t.Make<IdleHintBut>(); },
         &SettingsManager::IsIdleHintOn},
    };
    for (const Case& c : cases) {
        // Runs before the button is built, so that its first picture shows on. It also undoes what
        // the previous case left behind.
        AllOn();
        SettingToggleBut& button = c.Make(*this);
        EXPECT_TRUE(ShowsOn(button)) << c.Name;
        Click(button);
        EXPECT_FALSE(c.IsOn()) << c.Name;
        EXPECT_FALSE(ShowsOn(button)) << c.Name;
        // Only its own switch moved.
        int on = SettingsManager::IsSoundFXOn() + SettingsManager::IsMusicOn() + SettingsManager::IsVibrationOn() +
                 SettingsManager::IsIdleHintOn();
        // Each switch counts as 1 when on. With this case's own switch off, a sum of 3 means that
        // the other three are still on.
        EXPECT_EQ(on, 3) << c.Name;
        Click(button);
        EXPECT_TRUE(c.IsOn()) << c.Name;
        EXPECT_TRUE(ShowsOn(button)) << c.Name;
    }
}

TEST_F(SettingsButtonsTest, APanelOpenedAgainShowsASwitchChangedMeanwhile) {
    MusicBut& button = Make<MusicBut>();
    // The object is hidden before the switch changes. An inactive button keeps its old picture,
    // and the new state is drawn when it is activated again.
    button.GetObject().SetActive(false);
    SettingsManager::SetMusic(false);
    EXPECT_TRUE(ShowsOn(button));
    button.GetObject().SetActive(true);
    EXPECT_FALSE(ShowsOn(button));
}

// Counts the calls, so a single click that raised the channel twice would be noticed.
struct SettingsOpened : engine::Trackable {
    int Count = 0;
    void Opened() { ++Count; }
};

TEST_F(SettingsButtonsTest, TheSettingsButtonAsksForThePanel) {
    engine::SceneObject& object = world.CreateObject("settings");
    object.AddComponent<engine::UIButton>();
    SettingsBut& button = object.AddComponent<SettingsBut>();
    SettingsOpened listener;
    UI::MainMenu::Events::MainMenuUIEvents::OnClickSettingsButton.AddListener(&listener, &SettingsOpened::Opened);
    Click(button);
    EXPECT_EQ(listener.Count, 1);
    // The channel is static while the listener lives on the stack, so it must be taken off before
    // the test returns. Otherwise a later click would call a dead object.
    UI::MainMenu::Events::MainMenuUIEvents::OnClickSettingsButton.RemoveListener(&listener, &SettingsOpened::Opened);
}

}  // namespace
