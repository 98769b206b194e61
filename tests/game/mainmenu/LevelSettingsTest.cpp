/*
 * Checks that the settings panel shuts the input gate of a level, and that closing it opens the
 * gate only if nothing else holds it shut. The tests open the panel by its button, close it by
 * button or Esc, and read the gate through CanInput or by dragging a card.
 */
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "game/core/InputManager.h"
#include "game/core/events/CoreEvents.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

class LevelSettingsTest : public GameFixture {
protected:
    static bool CanInput() { return Core::InputManager::Instance->CanInput(); }
};

TEST_F(LevelSettingsTest, TheSettingsPanelOverALevelHoldsTheTableStillUntilItCloses) {
    StartAndDeal(0, {{3, {0.0f, 5.0f}}, {4, {5.0f, 5.0f}}});
    Card& card = TableCardAt({0.0f, 5.0f});
    ASSERT_TRUE(CanInput());

    Click("SettingsBut");
    EXPECT_TRUE(Shown("SettingsMenu"));
    EXPECT_FALSE(CanInput());
    // The same drag succeeds once the panel is closed, so a failure here comes from the gate and
    // not from the card or the slot.
    DragToSlot(card, 0);
    EXPECT_EQ(card.ThisCardPlace, CardPlace::InTable);

    Click("SettingsCloseBut");
    EXPECT_FALSE(Shown("SettingsMenu"));
    EXPECT_TRUE(CanInput());
    DragToSlot(card, 0);
    EXPECT_EQ(card.ThisCardPlace, CardPlace::InHand);
}

TEST_F(LevelSettingsTest, OpenedDuringTheDealTheGateStaysShutUntilThePanelClosesAndEscClosesIt) {
    Start(0, {{3, {0.0f, 5.0f}}, {4, {5.0f, 5.0f}}});
    // A single frame after Start leaves the deal still running when the panel opens.
    Frame();
    Click("SettingsBut");
    Run(3.0f);  // the deal ends under the panel
    EXPECT_FALSE(CanInput());
    engine::Application::OnEscape.Invoke();
    EXPECT_FALSE(Shown("SettingsMenu"));
    EXPECT_TRUE(CanInput());
}

TEST_F(LevelSettingsTest, ClosingThePanelDoesNotOpenAGateTheLevelHasShut) {
    StartAndDeal(0, {{3, {0.0f, 5.0f}}, {4, {5.0f, 5.0f}}});
    Click("SettingsBut");
    Core::Events::CoreEvents::OnInGameRewardedADStarted.Invoke();  // the level shuts the gate meanwhile
    Click("SettingsCloseBut");
    EXPECT_FALSE(CanInput());
    // The panel is already closed, so the end of the ad alone must open the gate.
    Core::Events::CoreEvents::OnInGameRewardedADFinished.Invoke();
    EXPECT_TRUE(CanInput());
}

}  // namespace
}  // namespace game_test
