#include "engine/ui/UIRect.h"
#include "game/core/GameManager.h"
#include "tests/game/table/TableFixture.h"

namespace table_test {
namespace {

// "How to play" over a level: the settings panel's button, then the question, with the real buttons.
class HowToPlayFromALevelTest : public TableFixture {
protected:
    void Click(const std::string& name) {
        engine::SceneObject* button = world.FindObject(name);
        ASSERT_NE(button, nullptr) << name;
        const glm::vec2 at = button->GetComponent<engine::UIRect>()->ScreenPosition();
        world.GetInput().PressPointer(at);
        Frame();
        world.GetInput().ReleasePointer(at);
        Frame();
    }
    bool Shown(const std::string& name) {
        engine::SceneObject* object = world.FindObject(name);
        return object && object->IsActiveInHierarchy();
    }
    void AskFromTheSettings() {
        StartAndDeal({{1, 0, {-4.0f, 8.0f}}, {3, 0, {4.0f, 8.0f}}});
        Click("SettingsBut");
        Run(0.5f);
        Click("HowToPlayBut");
        Run(0.5f);
    }
};

TEST_F(HowToPlayFromALevelTest, AsksFirstAndLeavingLosesTheLevel) {
    AskFromTheSettings();
    EXPECT_FALSE(Shown("SettingsMenu"));
    ASSERT_TRUE(Shown("HowToPlayWarning"));
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
    size_t fails = 0;
    engine::Channel<>::Key key{};
    Core::Events::CoreEvents::OnLevelFail.Add(notices, key, [&] { ++fails; });
    Click("HowToPlayYesBtn");
    Core::Events::CoreEvents::OnLevelFail.RemoveOwner(notices);
    EXPECT_EQ(fails, 1u);
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InTutorialSceneName);
}

TEST_F(HowToPlayFromALevelTest, SayingNoKeepsTheLevelGoing) {
    AskFromTheSettings();
    Click("HowToPlayNoBtn");
    Run(0.5f);
    EXPECT_FALSE(Shown("HowToPlayWarning"));
    EXPECT_EQ(world.ActiveSceneName(), Core::GameManager::InGameSceneName);
    EXPECT_TRUE(Gate().CanInput());
}

}  // namespace
}  // namespace table_test
