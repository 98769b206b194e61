/*
 * Checks the engine's routines, coroutines that belong to a component and are resumed by the
 * world's steps. StartRoutine runs the body up to its first wait, and later calls of Step carry it
 * on when that wait is over: a frame, a time, input, a condition or another routine's end. The
 * small routines here push numbers into a vector, so its contents show how far each one got and in
 * which frame. Other tests check what ends a routine early, and how its kind of wait decides
 * whether the world is busy, may sleep, and for how long.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "tests/CaseName.h"

namespace {

// Routines are started through a component and end with it, so an empty one is enough to own them.
struct Owner : engine::Component {};

// The world is declared before owner because owner's initialiser creates its object in that world.
class RoutineTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 60);
    }
    engine::World world;
    Owner& owner = world.CreateObject("owner").AddComponent<Owner>();
    std::vector<int> steps;
};

// The vector is held by reference across the waits, so it has to stay in place while the routine
// may still run. There is a wait after the last number too: a count of 3 pushes 0 at the start, 1
// and 2 in the next two frames, and ends in the third.
engine::Routine CountFrames(std::vector<int>& steps, int count) {
    for (int i = 0; i < count; ++i) {
        steps.push_back(i);
        co_await engine::NextFrame{};
    }
}

engine::Routine WaitThenMark(std::vector<int>& steps, float seconds) {
    steps.push_back(0);
    co_await engine::Seconds{seconds};
    steps.push_back(1);
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOneStepAFrame) {
    owner.StartRoutine(CountFrames(steps, 3));
    EXPECT_EQ(steps, (std::vector<int>{0}));
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    Frames(5);
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, SecondsWaitResumesInTheFirstFrameAtOrAfterTheTime) {
    owner.StartRoutine(WaitThenMark(steps, 0.05f));  // three frames at 60 per second
    Frames(2);
    EXPECT_EQ(steps.size(), 1u);
    Frames(1);
    EXPECT_EQ(steps.size(), 2u);
}

// Never ends by itself; it lasts until its owner goes.
engine::Routine MarkEachInput(std::vector<int>& steps) {
    for (int i = 0;; ++i) {
        steps.push_back(i);
        co_await engine::NextInput{};
    }
}

// A routine waiting for the player leaves the world idle, so the window may sleep; it resumes
// only in frames with input, and a routine waiting for anything else keeps the world busy.
TEST_F(RoutineTest, ARoutineWaitingForInputResumesOnlyWithInputAndLeavesTheWorldIdle) {
    owner.StartRoutine(MarkEachInput(steps));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<int>{0}));
    EXPECT_FALSE(world.IsBusy());
    world.GetInput().PressPointer({10, 10});
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    // The pointer is still down, but nothing new happens in these frames. It is the press that
    // resumes the routine, not a held pointer.
    Frames(2);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    // A timed wait does not make the world busy either. It gives a time to wake at, which
    // disappears when the routine is stopped.
    auto waiting = owner.StartRoutine(WaitThenMark(steps, 10.0f));
    EXPECT_FALSE(world.IsBusy());
    EXPECT_TRUE(world.SecondsToNextWake());
    waiting.Stop();
    EXPECT_FALSE(world.SecondsToNextWake());
}

// Game time as double seconds: a month of play at 144 frames a second still moves the clock
// by every frame, so waits last as long as at the start.
struct ClockCase {
    std::string Name;
    double StartTime;
};

class RoutineClockTest : public RoutineTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(RoutineClockTest, WaitsAndDelayedDestroysKeepTrueTimeFarIntoTheGame) {
    // Set before any wait begins, so that the end times are worked out from the large clock value.
    world.StartClockAt(GetParam().StartTime);
    constexpr float Frame = 1.0f / 144;
    int resumedAfter = 0;
    // The lambda captures nothing and takes what it needs as parameters. The closure is gone after
    // this statement, while parameters are kept in the coroutine's own frame.
    owner.StartRoutine([](int& frames, engine::World& w, float frame) -> engine::Routine {
        const double start = w.Time();
        co_await engine::Seconds{0.49f};
        frames = static_cast<int>(std::lround((w.Time() - start) / frame));
    }(resumedAfter, world, Frame));
    engine::Ref<engine::SceneObject> doomed(&world.CreateObject("doomed"));
    world.Destroy(*doomed, 0.99f);
    int frames = 0;
    // The reference turns empty once the object is destroyed. The limit of 1000 ends the loop if
    // that never happens.
    for (; doomed && frames < 1000; ++frames) world.Step(Frame);
    // The first frames at or after 0.49 s and 0.99 s.
    EXPECT_EQ(resumedAfter, 71);
    // 0.49 * 144 = 70.56 and 0.99 * 144 = 142.56, so the first whole frames at or after them are
    // 71 and 143.
    EXPECT_EQ(frames, 143);
    EXPECT_NEAR(world.Time() - GetParam().StartTime, 143 * static_cast<double>(Frame), 1e-6);
}

// The late starts are where a float clock would fail. At 524288 s neighbouring floats are 0.0625 s
// apart, so adding a frame of 0.0069 s would change nothing; at ten million seconds they are a
// whole second apart.
INSTANTIATE_TEST_SUITE_P(StartTimes, RoutineClockTest,
                         ::testing::Values(ClockCase{"at the start", 0.0}, ClockCase{"after 36 hours", 3600.0 * 36},
                                           ClockCase{"at two to the nineteenth seconds", 524288.0},
                                           ClockCase{"after a month", 30 * 86400.0}, ClockCase{"after ten million seconds", 1e7}),
                         ByCaseName{});

TEST_F(RoutineTest, StoppingTheRoutinesOfOneOwnerLeavesEveryOtherRunning) {
    std::vector<Owner*> owners;
    // Full size from the start: the routines keep references to the elements, and a growing vector
    // would move them.
    std::vector<std::vector<int>> counts(50);
    for (int i = 0; i < 50; ++i) {
        owners.push_back(&world.CreateObject("owner" + std::to_string(i)).AddComponent<Owner>());
        owners.back()->StartRoutine(CountFrames(counts[i], 100));
        owners.back()->StartRoutine(CountFrames(counts[i], 100));
    }
    Frames(1);
    owners[10]->StopAllRoutines();
    world.Destroy(owners[20]->GetObject());
    // Of 100 routines two were stopped and two went with their object, at once and without waiting
    // for a step.
    EXPECT_EQ(world.Routines().Count(), 96u);
    Frames(2);
    // Two routines each push one number at the start and one a frame: 4 after the first frame, 8
    // after two more. The two ended owners stay at 4.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(counts[i].size(), i == 10 || i == 20 ? 4u : 8u) << i;
}

TEST_F(RoutineTest, StoppedByHandleNeverResumes) {
    auto handle = owner.StartRoutine(CountFrames(steps, 10));
    EXPECT_TRUE(handle.IsRunning());
    owner.StopRoutine(handle);
    Frames(3);
    EXPECT_EQ(steps, (std::vector<int>{0}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, DiesWithItsComponentAndWhenItsObjectIsDeactivated) {
    auto& other = world.CreateObject("other").AddComponent<Owner>();
    std::vector<int> otherSteps;
    owner.StartRoutine(CountFrames(steps, 10));
    other.StartRoutine(CountFrames(otherSteps, 10));
    world.Destroy(owner.GetObject());
    other.GetObject().SetActive(false);
    Frames(3);
    EXPECT_EQ(steps.size(), 1u);
    EXPECT_EQ(otherSteps.size(), 1u);
}

engine::Routine Child(std::vector<int>& steps) {
    steps.push_back(10);
    co_await engine::NextFrame{};
    steps.push_back(11);
}

engine::Routine Parent(std::vector<int>& steps) {
    steps.push_back(1);
    co_await Child(steps);
    steps.push_back(2);
}

// The child runs at once up to its own first wait. When it ends, the parent goes on in the same
// frame, so nesting costs no extra frame.
TEST_F(RoutineTest, AwaitingAnotherRoutineResumesAfterItEnds) {
    owner.StartRoutine(Parent(steps));
    EXPECT_EQ(steps, (std::vector<int>{1, 10}));
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{1, 10, 11, 2}));
}

// The flag is captured by reference, so the routine sees the test change it. The condition is
// asked again in later frames until it holds.
TEST_F(RoutineTest, WaitUntilResumesWhenTheConditionHolds) {
    bool ready = false;
    auto routine = [](std::vector<int>& s, bool& flag) -> engine::Routine {
        co_await engine::WaitUntil{[&flag] { return flag; }};
        s.push_back(1);
    };
    owner.StartRoutine(routine(steps, ready));
    Frames(3);
    EXPECT_TRUE(steps.empty());
    ready = true;
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{1}));
}

// Destroying the owner must not free the coroutine while it is still executing. It carries on to
// its next wait, so 2 is recorded, and is never resumed, so 3 is not.
TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    auto routine = [](Owner& o, std::vector<int>& s) -> engine::Routine {
        co_await engine::NextFrame{};
        s.push_back(1);
        o.GetWorld().Destroy(o.GetObject());
        s.push_back(2);
        co_await engine::NextFrame{};
        s.push_back(3);
    };
    owner.StartRoutine(routine(owner, steps));
    Frames(3);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

}  // namespace

namespace {

// Starts a routine during the input phase, as a pointer callback does.
struct StartDuringInput : engine::System {
    std::function<void()> Start;
    engine::FramePhase Phase() const override { return engine::FramePhase::Input; }
    void Tick(engine::World&, float) override {
        // The callback is taken out before it is called, so it runs in one frame only.
        if (Start) std::exchange(Start, nullptr)();
    }
};

// The input phase is part of the same step in which waiting routines are resumed. A wait begun
// there must not count the frame already under way, or 1 would appear after the first step.
TEST_F(RoutineTest, ANextFrameWaitStartedEarlyInAFrameStillWaitsForTheNextFrame) {
    auto& starter = world.AddSystem(std::make_unique<StartDuringInput>());
    starter.Start = [&] { owner.StartRoutine(CountFrames(steps, 3)); };
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{0}));
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
}

}  // namespace

// The pause lies in the child, so the world has to look through the waiting parent to find the
// time.
engine::Routine WaitForChild(std::vector<int>& steps, float seconds) { co_await WaitThenMark(steps, seconds); }

// An idle window sleeps through a routine's pause: the world is not busy until the pause ends,
// says when that is, and a doze of that long wakes the routine in the next frame.
TEST_F(RoutineTest, APauseLetsTheWorldSleepUntilItEnds) {
    Frames(1);  // the owner's start
    owner.StartRoutine(WaitThenMark(steps, 2.0f));
    owner.StartRoutine(WaitForChild(steps, 0.5f));
    EXPECT_FALSE(world.IsBusy());
    ASSERT_TRUE(world.SecondsToNextWake());
    // The nearer of the two pauses, 2.0 and 0.5, and the nearer one is the child's.
    EXPECT_DOUBLE_EQ(*world.SecondsToNextWake(), 0.5);

    // Dozing moves the clock on without running a routine. The 0.5 s pause is now due, so the
    // world is busy until the next step resumes it.
    world.Doze(0.5);
    EXPECT_TRUE(world.IsBusy());
    Frames(1);
    EXPECT_EQ(steps, (std::vector<int>{0, 0, 1}));
    // The doze and one frame have used 0.5 + 1/60 of the 2 seconds, leaving about 1.483.
    EXPECT_NEAR(*world.SecondsToNextWake(), 1.5 - 1.0 / 60, 1e-6);
    world.Doze(*world.SecondsToNextWake());
    Frames(1);
    EXPECT_EQ(steps.size(), 4u);
    EXPECT_FALSE(world.SecondsToNextWake());
    EXPECT_FALSE(world.IsBusy());
}

TEST_F(RoutineTest, ARoutineWaitingOnFramesOrAConditionKeepsTheWorldBusy) {
    Frames(1);
    owner.StartRoutine(WaitThenMark(steps, 5.0f));
    bool ready = false;
    engine::RoutineHandle waiting = owner.StartRoutine([](bool& r) -> engine::Routine { co_await engine::WaitUntil{[&r] { return r; }}; }(ready));
    EXPECT_TRUE(world.IsBusy());
    // The condition has to be asked every frame, so the next wake is now, even though the other
    // routine still has 5 seconds to wait.
    EXPECT_DOUBLE_EQ(*world.SecondsToNextWake(), 0.0);
    waiting.Stop();
    EXPECT_FALSE(world.IsBusy());
    owner.StartRoutine(CountFrames(steps, 2));
    EXPECT_TRUE(world.IsBusy());
}
