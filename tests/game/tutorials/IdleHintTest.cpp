/*
 * Deals a small level and steps simulated time to check when the idle hint's finger comes up,
 * holds still and goes away. The waits are written in terms of the hint's own constants and stop
 * just short of the limit, then just past it. Presses, moves, the setting, a hint panel and the
 * shut gate each get a test of how they affect the wait.
 */
#include "content/tutorials/InGameHints.h"
#include "game/core/SettingsManager.h"
#include "game/tutorials/IdleHint.h"
#include "game/tutorials/TutorialFinger.h"
#include "tests/game/GameFixture.h"

namespace game_test {
namespace {

using Tutorials::IdleHint;

constexpr glm::vec2 Left{-4.0f, 8.0f};
constexpr glm::vec2 Right{4.0f, 8.0f};
constexpr glm::vec3 Felt{0.0f, -3.5f, 0.0f};

class IdleHintTest : public GameFixture {
protected:
    // The setting is changed through static calls, so a test that ends with it off could pass that
    // on to the next one.
    void TearDown() override {
        Core::SettingsManager::SetIdleHint(true);
        GameFixture::TearDown();
    }
    Tutorials::TutorialFinger& Finger() { return *world.FindObjectOfType<Tutorials::TutorialFinger>(); }
    // Both must show, because the finger also serves the hint panels. A scene without an idle hint
    // counts as not hinting.
    bool Hinting() {
        const IdleHint* hint = world.FindObjectOfType<IdleHint>();
        return hint && hint->IsShowing() && Finger().IsShowing();
    }
    void TapFelt() {
        Press(Felt);
        Release(Felt);
    }
};

TEST_F(IdleHintTest, AfterTenSecondsWithoutAMoveTheFingerShowsTheChoosersMoveUntilThePress) {
    StartAndDeal(0, {{1, Left}, {3, Right}});  // the table opened half a second ago
    // With the half second already spent, this stops half a second short of the full wait, and the
    // window below reaches past it.
    Run(IdleHint::IdleSeconds - 1.0f);
    EXPECT_FALSE(Hinting());
    ASSERT_TRUE(RunUntil([this] { return Hinting(); }, 1.0f));
    // The finger starts its glide on one of the open cards (one frame on) and heads for a hand slot.
    const glm::vec2 start(Finger().GetTransform().Position());
    EXPECT_LT(std::min(glm::distance(start, Left), glm::distance(start, Right)), 1.0f);
    Run(0.9f);
    const glm::vec2 near(Finger().GetTransform().Position());
    // The start is within 1 of a card at y = 8, so this puts the finger below y = 4, clear of the
    // cards.
    EXPECT_LT(near.y, start.y - 5.0f);

    TapFelt();
    EXPECT_FALSE(Hinting());
    // A press that is not a move starts the wait again.
    Run(IdleHint::IdleSeconds - 0.5f);
    EXPECT_FALSE(Hinting());
    EXPECT_TRUE(RunUntil([this] { return Hinting(); }, 1.0f));
}

TEST_F(IdleHintTest, AfterAFewSecondsTheFingerHoldsStillOnTheCardSoTheWindowRestsUntilThePress) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    ASSERT_TRUE(RunUntil([this] { return Hinting(); }, IdleHint::IdleSeconds + 1.0f));
    Run(IdleHint::MovingSeconds + 0.1f);
    const glm::vec3 held = Finger().GetTransform().Position();
    EXPECT_LT(std::min(glm::distance(glm::vec2(held), Left), glm::distance(glm::vec2(held), Right)), 1.0f);
    Run(3.0f);
    EXPECT_TRUE(Hinting());
    // Compared exactly, since any drift at all would mean the finger is still moving.
    EXPECT_EQ(Finger().GetTransform().Position(), held);
    EXPECT_FALSE(world.IsBusy());

    TapFelt();
    EXPECT_FALSE(Hinting());
    EXPECT_TRUE(RunUntil([this] { return Hinting(); }, IdleHint::IdleSeconds + 1.0f));
}

TEST_F(IdleHintTest, AMoveStartsTheWaitAgain) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Run(IdleHint::IdleSeconds - 2.0f);
    DragToSlot(CardAt(Left), 0);
    // Without a restart the hint would be due less than two seconds after the move, well inside
    // this wait.
    Run(IdleHint::IdleSeconds - 1.0f);
    EXPECT_FALSE(Hinting());
    EXPECT_TRUE(RunUntil([this] { return Hinting(); }, 1.5f));
}

TEST_F(IdleHintTest, SwitchedOffItNeverShowsAndSwitchedOnItWatchesAgain) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Core::SettingsManager::SetIdleHint(false);
    Run(3.0f * IdleHint::IdleSeconds);
    EXPECT_FALSE(Finger().IsShowing());
    EXPECT_FALSE(world.FindObjectOfType<IdleHint>()->IsWatching());
    Core::SettingsManager::SetIdleHint(true);
    // Time spent switched off does not count: the full wait runs from here.
    Run(IdleHint::IdleSeconds - 0.5f);
    EXPECT_FALSE(Hinting());
    EXPECT_TRUE(RunUntil([this] { return Hinting(); }, 1.0f));
}

TEST_F(IdleHintTest, AnEndedLevelStopsWatching) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    ASSERT_TRUE(world.FindObjectOfType<IdleHint>()->IsWatching());
    // Raised directly, so no level has to be lost first; one frame then passes before the check.
    Core::Events::CoreEvents::OnLevelFail.Invoke();
    Frame();
    EXPECT_FALSE(world.FindObjectOfType<IdleHint>()->IsWatching());
}

TEST_F(IdleHintTest, SwitchedOffWhileShownItGoes) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    ASSERT_TRUE(RunUntil([this] { return Hinting(); }, IdleHint::IdleSeconds + 1.0f));
    Core::SettingsManager::SetIdleHint(false);
    // No frame runs in between, so the setter itself has to take the finger away.
    EXPECT_FALSE(Finger().IsShowing());
}

TEST_F(IdleHintTest, ItWaitsWhileAHintPanelIsUp) {
    // The deck's hint comes with the level in which the deck opens.
    StartAndDeal(3, {{1, Left}, {3, Right}}, PlayerStart{.TotalLevelsPlayed = 5});
    ASSERT_TRUE(Finger().IsShowing());
    // This also outlasts the panel's first 3 s, in which a press would not close it.
    Run(2.0f * IdleHint::IdleSeconds);
    EXPECT_FALSE(world.FindObjectOfType<IdleHint>()->IsShowing());
    TapFelt();  // closes the deck's hint
    ASSERT_FALSE(Finger().IsShowing());
    // The wait runs from the panel's closing, not from the deal.
    Run(IdleHint::IdleSeconds - 0.5f);
    EXPECT_FALSE(Hinting());
    EXPECT_TRUE(RunUntil([this] { return Hinting(); }, 1.0f));
}

TEST_F(IdleHintTest, ItWaitsWhileTheGateIsShut) {
    StartAndDeal(0, {{1, Left}, {3, Right}});
    Gate().SetHeld(true);  // the settings panel is up
    Run(2.0f * IdleHint::IdleSeconds);
    EXPECT_FALSE(Hinting());
    Gate().SetHeld(false);
    // If the held time counted, the hint would show at once or during this run.
    Run(IdleHint::IdleSeconds - 0.5f);
    EXPECT_FALSE(Hinting());
}

TEST_F(IdleHintTest, TheTutorialHasNone) {
    Start(0, {}, PlayerStart{.TotalLevelsPlayed = 0}, 1, "Tutorial");
    Run(1.0f);
    EXPECT_EQ(world.FindObjectOfType<IdleHint>(), nullptr);
}

}  // namespace
}  // namespace game_test
