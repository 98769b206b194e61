/*
 * Follows input from its source to the game: scripted pointer events released by world steps, keys
 * held for one frame, the dispatcher that passes keys to listeners, and the translation of SDL
 * keycodes. Events and keys belong to a single frame, so the tests step the world or end the frame
 * and then check that nothing is left over.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL2/SDL_keycode.h>

#include "CaseName.h"
#include "engine/app/EventPump.h"
#include "engine/core/Input.h"
#include "engine/core/KeyDispatcher.h"
#include "engine/core/World.h"

namespace {

using engine::Key;
using Kind = engine::PointerEvent::Kind;

TEST(InputScript, ScriptedEventsArriveOneAFrameMarkedAsTheGamesOwn) {
    engine::World world;
    engine::Input& input = world.GetInput();
    input.Script(Kind::Press, {10.0f, 20.0f});
    input.Script(Kind::Move, {30.0f, 40.0f});
    input.Script(Kind::Release, {30.0f, 40.0f});
    EXPECT_TRUE(input.Events().empty());  // not in the frame that made them
    // Waiting script events count as work, so a caller that waits for the world to settle does not
    // stop before they are played.
    EXPECT_TRUE(world.IsBusy());

    struct Seen {
        Kind Type;
        // What PointerHeld should say after the event: still true after a move, false once the
        // release has come.
        bool Held;
    };
    const Seen expected[] = {{Kind::Press, true}, {Kind::Move, true}, {Kind::Release, false}};
    for (const Seen& e : expected) {
        // Each step hands over one waiting event and drops the one before it, so the count stays
        // at 1.
        world.Step(1.0f / 60);
        ASSERT_EQ(input.Events().size(), 1u);
        EXPECT_EQ(input.Events()[0].Type, e.Type);
        EXPECT_TRUE(input.Events()[0].Scripted);
        EXPECT_EQ(input.PointerHeld(), e.Held);
    }
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30.0f, 40.0f));
    EXPECT_FALSE(input.IsScripting());
    // With the script used up, one more step clears the release and brings nothing new.
    world.Step(1.0f / 60);
    EXPECT_TRUE(input.Events().empty());
}

TEST(InputKeys, KeysLastOneFrameAndCountAsAnyKey) {
    engine::Input input;
    input.PressKey({Key::Enter});
    EXPECT_TRUE(input.AnyKeyDownThisFrame());
    ASSERT_EQ(input.KeysDownThisFrame().size(), 1u);
    EXPECT_EQ(input.KeysDownThisFrame()[0].Code, Key::Enter);
    input.EndFrame();
    EXPECT_TRUE(input.KeysDownThisFrame().empty());
    EXPECT_FALSE(input.AnyKeyDownThisFrame());
}

struct KeyLog : engine::Trackable {
    std::vector<Key> Heard;
    void Down(engine::KeyPress key) { Heard.push_back(key.Code); }
};

TEST(InputKeys, TheDispatcherRaisesEachKeyOnceInTheFrameItCame) {
    engine::World world;
    // Called for its effect on the world, which needs a dispatcher before it is stepped. The
    // result is not used.
    engine::KeyDispatcher::Of(world);
    KeyLog log;
    engine::KeyDispatcher::OnKeyDown.AddListener(&log, &KeyLog::Down);
    world.GetInput().PressKey({Key::Tab});
    world.GetInput().PressKey({Key::Num2});
    world.Step(1.0f / 60);
    // A second step with no new key: a dispatcher that kept old keys would log Tab and Num2 twice.
    world.Step(1.0f / 60);
    // OnKeyDown is shared by all worlds and outlives this test, so the local log has to be taken
    // off it.
    engine::KeyDispatcher::OnKeyDown.RemoveListener(&log, &KeyLog::Down);
    EXPECT_EQ(log.Heard, (std::vector<Key>{Key::Tab, Key::Num2}));
}

struct KeyCase {
    const char* Name;
    int Keycode;
    unsigned Modifiers;
    Key Expected;
    bool Ctrl;
    bool Shift;
};

class WindowKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(WindowKeyTest, WindowKeysBecomeTheGamesKeys) {
    const KeyCase& c = GetParam();
    const engine::KeyPress key = engine::EventPump::KeyPressOf(c.Keycode, c.Modifiers);
    EXPECT_EQ(key.Code, c.Expected);
    EXPECT_EQ(key.Ctrl, c.Ctrl);
    EXPECT_EQ(key.Shift, c.Shift);
}

// Return and keypad Enter become one key, as digits do from either place. The modifier cases use
// left Shift and right Ctrl, so one side alone is enough to set the flag. A key without a
// counterpart becomes Other.
INSTANTIATE_TEST_SUITE_P(
    Keys, WindowKeyTest,
    ::testing::Values(KeyCase{"ArrowUp", SDLK_UP, KMOD_NONE, Key::Up, false, false},
                      KeyCase{"ShiftTab", SDLK_TAB, KMOD_LSHIFT, Key::Tab, false, true},
                      KeyCase{"Return", SDLK_RETURN, KMOD_NONE, Key::Enter, false, false},
                      KeyCase{"KeypadEnter", SDLK_KP_ENTER, KMOD_NONE, Key::Enter, false, false},
                      KeyCase{"Three", SDLK_3, KMOD_NONE, Key::Num3, false, false},
                      KeyCase{"KeypadFour", SDLK_KP_4, KMOD_NONE, Key::Num4, false, false},
                      KeyCase{"RightCtrlQ", SDLK_q, KMOD_RCTRL, Key::Q, true, false},
                      KeyCase{"W", SDLK_w, KMOD_NONE, Key::W, false, false},
                      KeyCase{"Unused", SDLK_F5, KMOD_NONE, Key::Other, false, false}),
    ByCaseName());

}  // namespace
