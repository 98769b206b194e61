/*
 * Plays tween sequences on a card in a small world and checks where the card ends up and which
 * callbacks ran, in which order. A test builds a sequence from appends and inserts, steps the
 * world in frames of a sixtieth of a second, then compares the transform and the list of recorded
 * notes. Building has to come before the first step, since a sequence that has begun takes no more
 * entries. Handles are taken where a test kills or completes a sequence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "PlatformLogCapture.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Sequence;
using engine::Tweens;

constexpr float Frame = 1.0f / 60;

class SequenceTest : public ::testing::Test {
protected:
    // Steps whole frames, rounded to the nearest count: 0.05 s gives 3 and 0.08 s would give 5.
    // The half is added before the cast because a product a hair below a whole number would
    // otherwise lose a frame.
    void Seconds(float s) {
        for (int i = 0, n = static_cast<int>(s * 60.0f + 0.5f); i < n; ++i) world.Step(Frame);
    }
    engine::Transform& Card() { return card.GetTransform(); }
    // The label is copied into the callback, which may run many frames later, while the list is
    // reached through the fixture.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }

    // The world must stay declared above the card, whose initializer creates the object in it:
    // members are initialized in the order of their declaration.
    engine::World world;
    engine::SceneObject& card = world.CreateObject("card");
    std::vector<std::string> calls;
};

TEST_F(SequenceTest, AppendedTweensPlayInTurnEachFromWhereThePreviousEnded) {
    // The merge pop: up to 1.1 times the scale, then back.
    Card().SetLocalScale(glm::vec3(0.7f));
    Sequence& pop = Tweens::NewSequence();
    pop.Append(Tweens::Scale(Card(), glm::vec3(0.77f), 0.08f).OnComplete(Note("up")))
        .Append(Tweens::Scale(Card(), glm::vec3(0.7f), 0.08f).OnComplete(Note("down")));
    pop.OnComplete(Note("pop"));
    EXPECT_FLOAT_EQ(pop.Duration(), 0.16f);

    // Three frames reach 0.05 s, still in the rise; six reach 0.1 s, past its end at 0.08 s;
    // twelve reach 0.2 s, past the whole 0.16 s.
    Seconds(0.05f);
    EXPECT_GT(Card().LocalScale().x, 0.7f);
    Seconds(0.05f);  // past the top
    EXPECT_EQ(calls, (std::vector<std::string>{"up"}));
    Seconds(0.1f);
    EXPECT_EQ(calls, (std::vector<std::string>{"up", "down", "pop"}));
    EXPECT_EQ(Card().LocalScale(), glm::vec3(0.7f));
}

TEST_F(SequenceTest, AnInsertedTweenStartsAtItsInsertTimeWhateverWasAppended) {
    // The streak reward's flight: a 1 s move with a grow and a shrink inserted under it.
    Sequence& flight = Tweens::NewSequence();
    flight.Append(Tweens::Move(Card(), {4.0f, 8.0f, 0.0f}, 1.0f));
    // Both scales start from the value found when their turn comes: the first goes 1 to 2 and
    // reads 1.5 at 0.25 s, the second goes 2 to 1 and reads 1.5 again at 0.75 s. Had the second
    // taken its start when it was built, it would go from 1 to 1.
    flight.Insert(0.0f, Tweens::Scale(Card(), glm::vec3(2.0f), 0.5f).SetEase(Ease::Linear));
    flight.Insert(0.5f, Tweens::Scale(Card(), glm::vec3(1.0f), 0.5f).SetEase(Ease::Linear));
    EXPECT_FLOAT_EQ(flight.Duration(), 1.0f);

    Seconds(0.25f);
    EXPECT_NEAR(Card().LocalScale().x, 1.5f, 1e-4f);
    Seconds(0.5f);  // the shrink began at 0.5 from the grown scale
    EXPECT_NEAR(Card().LocalScale().x, 1.5f, 1e-4f);
    Seconds(0.25f);
    EXPECT_EQ(Card().LocalScale(), glm::vec3(1.0f));
    EXPECT_EQ(Card().Position(), glm::vec3(4.0f, 8.0f, 0.0f));
}

TEST_F(SequenceTest, AppendAfterAnInsertThatReachesFurtherStartsAtTheWholeEnd) {
    Sequence& seq = Tweens::NewSequence();
    seq.Insert(0.5f, Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f));
    // The inserted move spans 0.5 to 1.5 s, so the interval runs from 1.5 to 1.75 s. Counting only
    // what was appended would put the note at 0.25 s.
    seq.AppendInterval(0.25f);
    seq.AppendCallback(Note("end"));
    EXPECT_FLOAT_EQ(seq.Duration(), 1.75f);
    Seconds(1.5f);
    EXPECT_TRUE(calls.empty());
    Seconds(0.25f);
    EXPECT_EQ(calls, (std::vector<std::string>{"end"}));
}

TEST_F(SequenceTest, CallbacksAndCompletionsRunInTimeOrderOnceEvenInOneLongFrame) {
    Sequence& seq = Tweens::NewSequence();
    seq.AppendCallback(Note("start"));
    seq.Append(Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 0.5f).OnComplete(Note("moved")));
    seq.InsertCallback(0.25f, Note("quarter"));
    seq.AppendCallback(Note("after move"));
    seq.AppendInterval(0.5f);
    seq.Append(Tweens::LocalMove(Card(), {1.0f, 2.0f, 0.0f}, 0.5f).OnComplete(Note("lifted")));
    seq.OnComplete(Note("sequence"));

    // The timeline has start at 0, quarter at 0.25, moved and after move at 0.5, and lifted at 1.5
    // s. One step of 10 s crosses it whole, and at the shared 0.5 s the tween's completion comes
    // before the callback appended behind it. The second step shows that nothing runs again.
    world.Step(10.0f);
    world.Step(10.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "quarter", "moved", "after move", "lifted", "sequence"}));
    EXPECT_EQ(Card().LocalPosition(), glm::vec3(1.0f, 2.0f, 0.0f));
}

TEST_F(SequenceTest, AnEndlessSequenceRestartsEachPassFromItsStartPoint) {
    // The pointing finger's drag demonstration, with a rest before each drag.
    Card().SetPosition({-2.0f, 0.0f, 0.0f});
    Sequence& show = Tweens::NewSequence();
    show.AppendInterval(0.5f);
    show.Append(Tweens::Move(Card(), {2.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear));
    show.AppendCallback(Note("arrived"));
    show.SetLoops(-1);
    show.OnComplete(Note("never"));

    // One pass lasts 1.5 s, so 3.25 s is two passes and 0.25 s of rest. The move goes back to its
    // first start value, -2, instead of starting from the 2 it last reached.
    Seconds(3.25f);  // the rest of the third pass: back at the start
    EXPECT_EQ(calls, (std::vector<std::string>(2, "arrived")));
    EXPECT_EQ(Card().Position().x, -2.0f);
    Seconds(0.5f);  // a quarter into its drag
    EXPECT_NEAR(Card().Position().x, -1.0f, 1e-3f);
    EXPECT_TRUE(show.IsActive());
    EXPECT_TRUE(Tweens::Manager().IsBusy());
}

TEST_F(SequenceTest, AYoyoSequenceFiresItsEdgeCallbacksOncePerTurn) {
    Sequence& seq = Tweens::NewSequence();
    seq.AppendCallback(Note("start"));
    seq.Append(Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear));
    seq.AppendCallback(Note("end"));
    seq.SetLoops(3, LoopType::Yoyo);
    seq.OnComplete(Note("done"));

    // The three passes go 0 to 1, 1 to 0 and 0 to 1. A turn lies right on a callback, "end" at 1 s
    // and "start" at 2 s, which must not run once for arriving and again for leaving.
    Seconds(1.5f);
    EXPECT_NEAR(Card().LocalPosition().x, 0.5f, 1e-3f);  // halfway back
    Seconds(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "start", "end", "done"}));
    EXPECT_EQ(Card().LocalPosition().x, 1.0f);
}

TEST_F(SequenceTest, KillingASequenceKillsWhatItHolds) {
    auto& other = world.CreateObject("other");
    Sequence& seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete(Note("card")));
    seq.Insert(0.0f, Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 2.0f).OnComplete(Note("other")));
    seq.OnComplete(Note("sequence"));
    engine::TweenHandle handle = seq;
    Seconds(0.5f);

    // Kill leaves the card where half of its linear second took it and runs no completion, neither
    // of the held tweens nor of the sequence. The 3 s that follow would outlast the longer tween
    // of 2 s if it still played.
    handle.Kill();
    Seconds(3.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_NEAR(Card().LocalPosition().x, 0.5f, 1e-3f);
    EXPECT_FALSE(Tweens::Manager().IsBusy());
}

TEST_F(SequenceTest, CompletingASequenceRunsWhatLiesOnTheWayInOrder) {
    Card().SetPosition({0.0f, 0.0f, -0.3f});
    Sequence& lift = Tweens::NewSequence();
    lift.Append(Tweens::Move(Card(), {2.0f, 0.0f, -1.3f}, 0.075f))
        .Append(Tweens::Move(Card(), {4.0f, 0.0f, -0.3f}, 0.075f))
        .AppendCallback(Note("landed"));
    lift.OnComplete(Note("opened"));
    engine::TweenHandle handle = lift;
    world.Step(Frame);

    // One frame is far less than the 0.15 s of both moves, so this has to pass the rest of the
    // first, the whole second, which has not begun, and the callback behind them.
    handle.Complete();
    EXPECT_EQ(calls, (std::vector<std::string>{"landed", "opened"}));
    EXPECT_EQ(Card().Position(), glm::vec3(4.0f, 0.0f, -0.3f));
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(SequenceTest, ASequenceDiesWithAnyTargetItAnimates) {
    auto& other = world.CreateObject("other");
    Sequence& seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f));
    // At 0.5 s the card goes while its own tween still waits in the sequence. That ends the
    // sequence without a completion, so "after", due at 1 s, is not noted either.
    seq.AppendCallback([&] { world.Destroy(card); });
    seq.Append(Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 0.5f));
    seq.AppendCallback(Note("after"));
    seq.OnComplete(Note("sequence"));

    Seconds(2.0f);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(Tweens::Manager().IsBusy());
}

TEST_F(SequenceTest, ACallbackMayKillOrCompleteItsOwnSequence) {
    auto& other = world.CreateObject("other");
    Sequence& killed = Tweens::NewSequence();
    engine::TweenHandle killedHandle = killed;
    // Both callbacks sit at time 0 and run before the moves behind them have begun. Kill therefore
    // leaves the card at 0 with no completion, while Complete still brings the other object to 1
    // and notes its completion once.
    killed.AppendCallback([&] { killedHandle.Kill(); });
    killed.Append(Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 0.5f));
    killed.OnComplete(Note("killed done"));

    Sequence& completed = Tweens::NewSequence();
    engine::TweenHandle completedHandle = completed;
    completed.AppendCallback([&] { completedHandle.Complete(); });
    completed.Append(Tweens::LocalMove(other.GetTransform(), {1.0f, 0.0f, 0.0f}, 0.5f));
    completed.OnComplete(Note("completed done"));

    Seconds(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"completed done"}));
    EXPECT_EQ(Card().LocalPosition().x, 0.0f);
    EXPECT_EQ(other.GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(SequenceTest, OnlyAFreshTweenJoinsAndASequenceIsFixedOnceItPlays) {
    PlatformLogCapture log;
    engine::Tween& running = Tweens::LocalMove(Card(), {1.0f, 0.0f, 0.0f}, 1.0f);
    // This frame lets the tween begin by itself, which is what makes the append below a refused
    // one.
    world.Step(Frame);
    Sequence& seq = Tweens::NewSequence();
    engine::Tween& fresh = Tweens::Scale(Card(), glm::vec3(2.0f), 0.5f);
    seq.Append(running);  // already playing on its own
    seq.Append(fresh);
    seq.Append(fresh);  // twice
    seq.Append(seq);    // itself
    // Of the four appends just the first one of the scale counts, hence 0.5 s.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    world.Step(Frame);
    seq.AppendCallback(Note("late"));  // it has begun
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
    EXPECT_TRUE(log.Contains("fresh tween"));
    EXPECT_TRUE(log.Contains("cannot hold itself"));
    EXPECT_TRUE(log.Contains("once it has begun"));

    fresh.Kill();  // a held tween answers to its sequence only
    // The refused kill lets the scale reach 2, and the move that the sequence turned down carries
    // on by itself to 1.
    Seconds(1.0f);
    EXPECT_TRUE(log.Contains("through its sequence"));
    EXPECT_EQ(Card().LocalPosition().x, 1.0f);
    EXPECT_EQ(Card().LocalScale(), glm::vec3(2.0f));
    EXPECT_TRUE(calls.empty());
}

TEST_F(SequenceTest, AnEndlessTweenInsideASequencePlaysOnePass) {
    PlatformLogCapture log;
    Sequence& seq = Tweens::NewSequence();
    // Looping without end would keep the sequence from ever completing, so the held tween counts
    // with its single pass of 0.5 s.
    seq.Append(Tweens::LocalRotateBy(Card(), {0, 0, 1}, 90.0f, 0.5f).SetLoops(-1));
    seq.OnComplete(Note("done"));
    Seconds(0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"done"}));
    EXPECT_TRUE(log.Contains("plays one pass"));
}

}  // namespace
