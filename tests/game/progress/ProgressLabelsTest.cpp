/*
 * Checks that the level and gold labels write the player's value into the text component beside
 * them. Each test builds a label after SetUp has started the manager, changes the player through
 * that manager, and reads the same text again. An active label follows the change, while an
 * inactive one keeps its old words.
 */
#include "engine/ui/UIText.h"
#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerData.h"
#include "game/ui/common/GoldCoinTmp.h"
#include "game/ui/mainmenu/MainMenuNextLevelTmp.h"
#include "tests/game/progress/ProgressFixture.h"

namespace progress_test {
namespace {

class ProgressLabelsTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        Start();
    }
    // A label object as the scenes make it: the text first, then the component that writes it.
    template <class Writer>
    engine::UIText& Label(const char* name) {
        auto& object = world.CreateObject(name);
        world.BeginBuild();
        auto& text = object.AddComponent<engine::UIText>();
        object.AddComponent<Writer>();
        world.EndBuild();
        return text;
    }
    static Core::SavingSystems::PlayerData Played(int levels) {
        Core::SavingSystems::PlayerData data;
        data.TotalLevelsPlayed = levels;
        return data;
    }
};

TEST_F(ProgressLabelsTest, NextLevelLabelShowsLevelsPlayedAndFollowsALoadWhileShown) {
    Manager()->LoadPlayerFrom(Played(12));
    auto& text = Label<UI::MainMenu::Texts::MainMenuNextLevelTmp>("NextLevel");
    EXPECT_EQ(text.Text, "LVL 12");

    Manager()->LoadPlayerFrom(Played(40));
    EXPECT_EQ(text.Text, "LVL 40");

    // An inactive label misses the load, so it stays at 40 although the player now has 41.
    text.GetObject().SetActive(false);
    Manager()->LoadPlayerFrom(Played(41));
    EXPECT_EQ(text.Text, "LVL 40");
}

TEST_F(ProgressLabelsTest, GoldLabelTakesTheGoldWhenShownAndFollowsEveryChange) {
    auto& text = Label<UI::InGame::Texts::GoldCoinTmp>("Gold");
    EXPECT_EQ(text.Text, "400");
    Manager()->SpendGold(150);
    EXPECT_EQ(text.Text, "250");

    text.GetObject().SetActive(false);
    Manager()->AddGold(1000);
    EXPECT_EQ(text.Text, "250");
    // The 1000 added while hidden shows up only now: 250 + 1000 = 1250. The label has to read the
    // total afresh when it becomes active.
    text.GetObject().SetActive(true);
    EXPECT_EQ(text.Text, "1250");
}

TEST_F(ProgressLabelsTest, ALabelWithoutTextSaysSoAndDoesNoHarm) {
    // The label has no UIText beside it, so the gold change finds nothing to write to.
    world.CreateObject("Bare").AddComponent<UI::InGame::Texts::GoldCoinTmp>();
    Manager()->AddGold(1);
    EXPECT_TRUE(LoggedSomething("has no text"));
}

}  // namespace
}  // namespace progress_test
