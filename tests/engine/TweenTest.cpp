/*
 * Plays single tweens on objects of a small world and checks the values they write, when their
 * completions run and when the manager falls idle. A test starts tweens through the static Tweens
 * functions, steps the world frame by frame and reads the transforms; the setters chained behind a
 * start belong before the first step, as a tween that has begun refuses a new delay. Values on the
 * way are compared with a tolerance, while many end values are compared exactly, because a tween
 * has to land on its end value and not merely near it. Stepping on after the end shows that a
 * completion does not run twice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "PlatformLogCapture.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;

constexpr float Frame = 1.0f / 60;

class TweenTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(Frame);
    }
    // Rounds to the nearest whole frame: 0.3 s is 18 frames and 0.15 s is 9. A plain cast could
    // drop a frame when the product falls just short of a whole number.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    engine::Transform& Card() { return card.GetTransform(); }

    // The world has to be declared before the card, which is created in it while the fixture is
    // being constructed.
    engine::World world;
    engine::SceneObject& card = world.CreateObject("card");
    std::vector<std::string> calls;
};

glm::vec3 ToEuler(const engine::Transform& t) { return t.EulerAngles(); }

// Rotations compare as rotations: q and -q are the same turn.
void ExpectSameRotation(const glm::quat& a, const glm::quat& b) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << "angles " << engine::EulerFromQuat(a).x << ","
                                                      << engine::EulerFromQuat(a).y << "," << engine::EulerFromQuat(a).z;
}

TEST_F(TweenTest, EachKindStartsFromTheValueItFindsAndEndsExactlyOnItsEndValue) {
    // Odd numbers that summed frame times and lerps would round away from.
    float value = 0.1f;
    glm::vec2 size{3.3f, 1.7f};
    glm::vec4 colour{1.0f, 0.2f, 0.3f, 1.0f};
    Card().SetPosition({0.1f, -2.3f, 0.7f});
    Card().SetLocalScale(glm::vec3(0.3f));

    Tweens::Move(Card(), {4.7f, 1.9f, -0.3f}, 0.3f).SetEase(Ease::Linear);
    Tweens::Scale(Card(), glm::vec3(1.1f), 0.3f);
    // The getter and setter hold references to locals of the test, so these must outlive the
    // tween, which ends within the 18 frames stepped below.
    Tweens::To<float>(card, [&] { return value; }, [&](const float& v) { value = v; }, 0.7f, 0.3f);
    Tweens::To<glm::vec2>(card, [&] { return size; }, [&](const glm::vec2& v) { size = v; }, {0.9f, 2.1f}, 0.3f);
    Tweens::To<glm::vec4>(card, [&] { return colour; }, [&](const glm::vec4& v) { colour = v; }, {0.1f, 0.9f, 0.3f, 0.0f},
                          0.3f);

    // Half of the 18 frames: the linear move stands at the mean of both ends, while the eased
    // value is just required to lie between its own.
    Frames(9);  // halfway
    EXPECT_NEAR(Card().Position().x, (0.1f + 4.7f) / 2, 1e-4f);
    EXPECT_GT(value, 0.1f);
    EXPECT_LT(value, 0.7f);

    Frames(9);
    // Exact comparison on purpose: blending start and end at a fraction of 1, or adding up frame
    // times, could miss these numbers by a rounding step.
    EXPECT_EQ(Card().Position(), glm::vec3(4.7f, 1.9f, -0.3f));
    EXPECT_EQ(Card().LocalScale(), glm::vec3(1.1f));
    EXPECT_EQ(value, 0.7f);
    EXPECT_EQ(size, glm::vec2(0.9f, 2.1f));
    EXPECT_EQ(colour, glm::vec4(0.1f, 0.9f, 0.3f, 0.0f));
    EXPECT_FALSE(Tweens::Manager().IsBusy());
}

TEST_F(TweenTest, WorldMoveEndsOnTheWorldPointAndLocalMoveOnTheLocalOne) {
    auto& table = world.CreateObject("table");
    table.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    auto& a = world.CreateObject("a", &table);
    auto& b = world.CreateObject("b", &table);

    Tweens::Move(a.GetTransform(), {1.0f, 2.0f, 0.0f}, 0.5f);
    Tweens::LocalMove(b.GetTransform(), {1.0f, 2.0f, 0.0f}, 0.5f);
    Seconds(0.5f);

    // Under a parent at x = 10 the world point {1, 2, 0} is {-9, 2, 0} locally. The way through
    // the parent's space may round, hence the tolerance here and the exact check for the local
    // move.
    EXPECT_NEAR(glm::distance(a.GetTransform().Position(), glm::vec3(1.0f, 2.0f, 0.0f)), 0.0f, 1e-5f);
    EXPECT_EQ(b.GetTransform().LocalPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(b.GetTransform().Position(), glm::vec3(11.0f, 2.0f, 0.0f));
}

// A place that moves while something flies to it takes the flight along: a running move ends
// that far over, one waiting in a sequence starts where the object is and ends over too, and a
// move in a parent's space is left to the parent, which carries it.
TEST_F(TweenTest, ShiftedMovesEndWhereTheirPlaceHasGone) {
    const glm::vec3 offset{10.0f, -4.0f, 0.0f};
    Card().SetPosition({0.0f, 0.0f, 0.0f});
    engine::Sequence& flight = Tweens::NewSequence();
    flight.Append(Tweens::Move(Card(), {2.0f, 0.0f, 0.0f}, 0.5f));
    flight.Append(Tweens::Move(Card(), {2.0f, 2.0f, 0.0f}, 0.5f));
    engine::SceneObject& parent = world.CreateObject("deck");
    engine::SceneObject& child = world.CreateObject("row card", &parent);
    Tweens::LocalMove(child.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    // A quarter second puts the first move halfway, with the second still waiting in the sequence,
    // so the shift meets both a running and a waiting move.
    Seconds(0.25f);
    Tweens::ShiftMovesOf(card, offset);
    // This must leave the local move alone: the parent is set to the offset next, and shifting the
    // child's end as well would count the offset twice.
    Tweens::ShiftMovesOf(child, offset);
    parent.GetTransform().SetPosition(offset);
    Seconds(0.25f);
    EXPECT_NEAR(glm::distance(Card().Position(), glm::vec3(2.0f, 0.0f, 0.0f) + offset), 0.0f, 1e-4f);
    // Slightly more than the 0.5 s still left, so that both the second move and the child's move
    // are over.
    Seconds(0.6f);
    EXPECT_NEAR(glm::distance(Card().Position(), glm::vec3(2.0f, 2.0f, 0.0f) + offset), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(child.GetTransform().LocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), glm::vec3(1.0f, 0.0f, 0.0f) + offset), 0.0f, 1e-4f);
}

TEST_F(TweenTest, DefaultEasingIsOutQuad) {
    Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f);
    Seconds(0.5f);
    // OutQuad halfway through gives 1 - 0.5 * 0.5 = 0.75, where a linear move would give 0.5.
    EXPECT_NEAR(Card().LocalPosition().x, 0.75f, 1e-4f);
}

TEST_F(TweenTest, ADelayedTweenTakesItsStartValuesWhenItsDelayHasPassed) {
    bool done = false;
    Tweens::LocalMove(Card(), {10.0f, 0.0f, 0.0f}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    Seconds(0.25f);
    EXPECT_EQ(Card().LocalPosition().x, 0.0f);
    Card().SetLocalPosition({6.0f, 0.0f, 0.0f});  // moved by someone else during the delay

    Seconds(0.75f);  // 0.5 s into the tween
    // Halfway from 6 to 10 is 8. With the start value taken at creation, when x was 0, this would
    // read 5.
    EXPECT_NEAR(Card().LocalPosition().x, 8.0f, 1e-3f);
    Seconds(0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(Card().LocalPosition().x, 10.0f);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForthAndCompleteOnceAfterTheLastPass) {
    struct Case {
        LoopType Type;
        float XAtOneAndAHalf;
        float XAtEnd;
    };
    // At 1.5 s both types read 0.5, one going up again and the other coming back, so it is the end
    // value that tells them apart: 1 after a second forward pass, 0 after a backward one.
    for (const Case& c : {Case{LoopType::Restart, 0.5f, 1.0f}, Case{LoopType::Yoyo, 0.5f, 0.0f}}) {
        SCOPED_TRACE(c.Type == LoopType::Restart ? "restart" : "yoyo");
        Card().SetLocalPosition(glm::vec3(0.0f));
        int completions = 0;
        Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(2, c.Type)
            .OnComplete([&] { ++completions; });
        Seconds(1.5f);
        EXPECT_NEAR(Card().LocalPosition().x, c.XAtOneAndAHalf, 1e-4f);
        EXPECT_EQ(completions, 0);
        Seconds(0.5f);
        EXPECT_EQ(Card().LocalPosition().x, c.XAtEnd);
        EXPECT_EQ(completions, 1);
        // One more second makes sure that a finished tween does not complete again.
        Seconds(1.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, AnEndlessTweenNeverCompletesAndKeepsTheManagerBusy) {
    bool done = false;
    engine::TweenHandle spin = Tweens::LocalRotateBy(Card(), {0, 0, 1}, 360.0f, 0.5f).SetLoops(-1).OnComplete([&] { done = true; });
    // At 0.5 s a turn this is 60 turns, with no completion between passes.
    Seconds(30.0f);
    EXPECT_TRUE(spin.IsActive());
    EXPECT_TRUE(Tweens::Manager().IsBusy());
    EXPECT_FALSE(done);
    // Kill takes effect without a further step: the manager is idle right after it.
    spin.Kill();
    EXPECT_FALSE(Tweens::Manager().IsBusy());
}

TEST_F(TweenTest, ALongFrameJumpsToTheEndAndCompletesOnce) {
    int completions = 0;
    Tweens::LocalMove(Card(), {3.0f, 0.0f, 0.0f}, 0.2f).OnComplete([&] { ++completions; });
    // The step is 25 times the tween's length. The value must stop at the end instead of running
    // past it, and the second long step must not complete it again.
    world.Step(5.0f);
    world.Step(5.0f);
    EXPECT_EQ(Card().LocalPosition().x, 3.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ACompletionMayStartAnotherTweenWhichPlaysFromTheNextFrame) {
    Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] {
        calls.push_back("first");
        Tweens::LocalMove(Card(), {1.0f, 5.0f, 0.0f}, 0.5f).OnComplete([&] { calls.push_back("second"); });
    });
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    // The second tween was started during this very frame, and the card still stands exactly at
    // the first one's end, so the new tween has not been advanced by the frame that created it.
    EXPECT_EQ(Card().LocalPosition(), glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_TRUE(Tweens::Manager().IsBusy());
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Card().LocalPosition(), glm::vec3(1.0f, 5.0f, 0.0f));
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    bool done = false;
    // A handle is kept because it may still be asked after the tween has ended together with its
    // target; the reference that a start function returns is not used that way here.
    engine::TweenHandle move = Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] { done = true; });
    Frames(3);
    world.Destroy(card);
    Seconds(1.0f);
    EXPECT_FALSE(done);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(Tweens::Manager().IsBusy());
    move.Complete();  // harmless on a dead tween
    EXPECT_FALSE(done);
}

TEST_F(TweenTest, ACompletionThatDestroysAnotherTweensTargetStopsThatTweenInTheSameFrame) {
    auto& other = world.CreateObject("other");
    bool otherDone = false;
    Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] {
        // Both tweens are due in the same frame, and the card's was started first. Its completion
        // destroys the other object before that object's tween gets to complete, and then its own
        // target while its callback is still running.
        world.Destroy(other);
        world.Destroy(card);  // its own target, too
    });
    Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&] { otherDone = true; });
    Seconds(0.5f);
    Seconds(0.5f);
    EXPECT_FALSE(otherDone);
    EXPECT_FALSE(Tweens::Manager().IsBusy());
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompleteJumpsToTheEndFiringOnce) {
    auto& other = world.CreateObject("other");
    int killedDone = 0, completedDone = 0;
    engine::TweenHandle killed =
        Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++killedDone; });
    engine::TweenHandle completed =
        Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f).SetDelay(5.0f).OnComplete([&] { ++completedDone; });
    // Halfway for the linear move, whereas the second tween still has 4.5 s of its delay to wait.
    Seconds(0.5f);

    killed.Kill();
    completed.Complete();  // still in its delay: it begins and ends at once
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 1.0f);
    EXPECT_EQ(completedDone, 1);
    EXPECT_FALSE(completed.IsActive());

    // Completing an ended tween again does nothing, so its count stays at 1.
    completed.Complete();
    Seconds(2.0f);
    EXPECT_NEAR(Card().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_EQ(killedDone, 0);
    EXPECT_EQ(completedDone, 1);
}

TEST_F(TweenTest, CompleteAllEndsEveryTweenThenKillsWhatTheCompletionsStarted) {
    auto& other = world.CreateObject("other");
    bool chainedDone = false;
    Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] {
        calls.push_back("card");
        Tweens::LocalMove(Card(), {9.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { chainedDone = true; });
    });
    Tweens::Scale(other.GetTransform(), glm::vec3(2.0f), 1.0f).OnComplete([&] { calls.push_back("other"); });
    Frames(2);

    // The card's completion starts a move to 9 while the tweens are being completed. That move is
    // killed rather than completed, so the card stays at 1; completing it too could go on without
    // end if completions kept starting new tweens.
    Tweens::CompleteAll();
    EXPECT_EQ(calls, (std::vector<std::string>{"card", "other"}));
    EXPECT_EQ(Card().LocalPosition().x, 1.0f);
    EXPECT_EQ(other.GetTransform().LocalScale(), glm::vec3(2.0f));
    EXPECT_FALSE(Tweens::Manager().IsBusy());
    Seconds(2.0f);
    EXPECT_FALSE(chainedDone);
    EXPECT_EQ(Card().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyTheTweensOfThatTarget) {
    auto& other = world.CreateObject("other");
    engine::TweenHandle mine = Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f);
    engine::Sequence& seq = Tweens::NewSequence();
    seq.Append(Tweens::Scale(Card(), glm::vec3(2.0f), 1.0f));
    engine::TweenHandle sequence = seq;
    engine::TweenHandle theirs = Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);

    // A sequence counts as belonging to the card as soon as it holds a tween of the card, and it
    // is stopped as a whole. The other object's tween plays on to its end.
    Tweens::KillTweensOf(card);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_TRUE(theirs.IsActive());
    Seconds(1.0f);
    EXPECT_EQ(Card().LocalPosition().x, 0.0f);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, KillTweensOfReachesIntoNestedSequencesAndPassesOverFinishedTweens) {
    // Finished and freed: the lookup by target must not hand it back.
    Tweens::LocalMove(Card(), {5.0f, 0.0f, 0.0f}, 0.1f);
    Seconds(0.5f);
    engine::Sequence& outer = Tweens::NewSequence();
    engine::Sequence& inner = Tweens::NewSequence();
    // The card's tween lies two sequences deep and behind a pause of 0.5 s, so it has not begun
    // when the kill comes one frame later. The kill still has to find it and end the outermost
    // sequence.
    inner.AppendInterval(0.5f).Append(Tweens::Scale(Card(), glm::vec3(3.0f), 1.0f));
    outer.Append(inner);
    engine::TweenHandle whole = outer;
    auto& other = world.CreateObject("other");
    engine::TweenHandle theirs = Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 1.0f);
    Frames(1);

    Tweens::KillTweensOf(card);
    EXPECT_FALSE(whole.IsActive());
    EXPECT_TRUE(theirs.IsActive());
    Seconds(2.0f);
    // The scale was never touched, and x keeps the 5 from the move that had finished before.
    EXPECT_EQ(Card().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Card().LocalPosition().x, 5.0f);
    Tweens::KillTweensOf(card);  // nothing of it is left to stop
    EXPECT_FALSE(Tweens::Manager().IsBusy());
}

TEST_F(TweenTest, RelativeRotationTurnsAboutTheObjectsOwnAxisByTheWholeAngle) {
    // A face-down card, tilted on the table, flips face up about its own y axis.
    auto& table = world.CreateObject("table");
    table.GetTransform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    auto& flipped = world.CreateObject("flipped", &table);
    flipped.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 12.0f});
    glm::quat start = flipped.GetTransform().LocalRotation();
    Tweens::LocalRotateBy(flipped.GetTransform(), {0, 1, 0}, -180.0f, 0.15f);
    Seconds(0.15f);
    // Multiplying the turn on the right applies it about the object's own axis; on the left it
    // would turn about the parent's axis, and the 12 degree tilt would come out differently.
    ExpectSameRotation(flipped.GetTransform().LocalRotation(), start * glm::angleAxis(glm::radians(-180.0f), glm::vec3(0, 1, 0)));

    // A whole turn ends where it started but passes the far side on the way.
    glm::quat before = Card().LocalRotation();
    // Start and end are the same rotation here, so blending between the two would not move at all.
    // The angle itself has to run from 0 to 360, which gives 180 halfway.
    Tweens::LocalRotateBy(Card(), {0, 0, 1}, 360.0f, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    EXPECT_NEAR(ToEuler(Card()).z, 180.0f, 1e-2f);
    Seconds(0.5f);
    ExpectSameRotation(Card().LocalRotation(), before);
}

// The dot product of two unit quaternions is the cosine of half the angle between them, hence the
// factor 2. The absolute value treats q and -q alike, and the cap at 1 keeps a rounding excess
// from making acos return NaN.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST_F(TweenTest, RotationToATargetTakesTheShortestWay) {
    struct Case {
        glm::vec3 From, To;
        float Shortest;  // degrees between the two
    };
    const Case cases[] = {
        {{0, 0, 10}, {0, 0, 350}, 20.0f},  // across zero, not round the long side
        {{0, 0, 350}, {0, 0, 10}, 20.0f},
        {{0, 0, -900}, {0, 0, 0}, 180.0f},  // a dealt card's wound-up angle
        {{-90, 0, 0}, {0, 0, 0}, 90.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.From.z);
        Card().SetEulerAngles(c.From);
        glm::quat from = Card().Rotation();
        Tweens::Rotate(Card(), c.To, 1.0f).SetEase(Ease::Linear);
        Seconds(0.5f);
        // From 10 to 350 the short way is 20 degrees, so halfway lies 10 from the start; the long
        // way round would show 170. An angle of -900 is two full turns and a half one, which
        // leaves 180.
        EXPECT_NEAR(DegreesBetween(from, Card().Rotation()), c.Shortest / 2, 0.05f);
        Seconds(0.5f);
        ExpectSameRotation(Card().Rotation(), engine::QuatFromEuler(c.To));
    }
}

TEST_F(TweenTest, LocalRotationTargetsTheLocalRotationUnderATurnedParent) {
    auto& table = world.CreateObject("table");
    table.GetTransform().SetEulerAngles({0.0f, 0.0f, 90.0f});
    auto& child = world.CreateObject("child", &table);
    // Both tweens aim at 24 degrees about z, this one given as Euler angles and the next as a
    // quaternion. Under the table's 90 degrees the child has to end at 24 locally, not in the
    // world.
    Tweens::LocalRotate(child.GetTransform(), glm::vec3(0.0f, 0.0f, 24.0f), 0.5f);
    Tweens::Rotate(Card(), glm::angleAxis(glm::radians(24.0f), glm::vec3(0, 0, 1)), 0.5f);
    Seconds(0.5f);
    ExpectSameRotation(child.GetTransform().LocalRotation(), engine::QuatFromEuler({0.0f, 0.0f, 24.0f}));
    ExpectSameRotation(Card().Rotation(), engine::QuatFromEuler({0.0f, 0.0f, 24.0f}));
}

TEST_F(TweenTest, BadOptionsAreLoggedAndLeaveASafeTween) {
    PlatformLogCapture log;
    auto& other = world.CreateObject("other");
    int completions = 0;
    // Neither the negative duration nor the loop count of 0 may stop the tween from ending: it
    // reaches its end value within the single frame below and completes once.
    Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, -2.0f).SetLoops(0).OnComplete([&] { ++completions; });
    // With no axis there is nothing to turn about, and the card's rotation has to stay as it was.
    Tweens::LocalRotateBy(Card(), glm::vec3(0.0f), 90.0f, 0.1f);
    Tween& playing = Tweens::Scale(other.GetTransform(), glm::vec3(2.0f), 1.0f);
    Frames(1);
    playing.SetDelay(3.0f);  // too late: it has begun
    EXPECT_TRUE(log.Contains("cannot last"));
    EXPECT_TRUE(log.Contains("cannot loop 0 times"));
    EXPECT_TRUE(log.Contains("has no axis"));
    EXPECT_TRUE(log.Contains("fixed once it has begun"));
    EXPECT_EQ(Card().LocalPosition().x, 1.0f);
    EXPECT_EQ(completions, 1);
    // Together with the frame above this covers the whole second of the scale tween. Had the late
    // delay of 3 s been accepted, the scale would not have reached 2 yet.
    Seconds(1.0f);
    ExpectSameRotation(Card().LocalRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(other.GetTransform().LocalScale(), glm::vec3(2.0f));
}

TEST_F(TweenTest, ABrokenFrameTimeIsLoggedAndSkipped) {
    PlatformLogCapture log;
    Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5f);
    // Both bad steps have to leave the tween untouched: a negative time would move it backwards,
    // and NaN would spread into its elapsed time and from there into the position. The card stays
    // at 0.5 and the tween is still playing.
    world.Step(-1.0f);
    world.Step(std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(log.Contains("Tweens skip a frame"));
    EXPECT_NEAR(Card().LocalPosition().x, 0.5f, 1e-4f);
    EXPECT_TRUE(Tweens::Manager().IsBusy());
}

}  // namespace
