/*
 * Checks the animator by stepping a small world frame by frame and looking at the current state,
 * the driven transforms and the order of the event calls. Most tests use the fixture's hammer,
 * whose controller goes from idle to a half-second hit to rest; the others swap in a controller of
 * their own. A new controller takes one frame to enter its first state, and a trigger is acted on
 * in the next frame, so the tests step one frame before they set or measure anything that depends
 * on the state. Event handlers write into one shared list, which shows order as well as number.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "PlatformLogCapture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"

namespace {

using engine::AnimatedProperty;
using engine::Animator;
using engine::AnimatorController;
using engine::Clip;

constexpr float Frame = 1.0f / 60;

// The hammer's state machine: it waits, strikes when its flight ends, then rests.
std::shared_ptr<AnimatorController> HammerController() {
    // The last argument says whether the clip loops. This one plays once, and the second event
    // sits exactly on its end.
    auto hit = std::make_shared<Clip>("Hit", 0.5f, false);
    hit->AddTrack("Model", AnimatedProperty::LocalPositionY, {{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 0.0f}})
        .AddEvent(0.2f, "AE_OnHammerAnimHit")
        .AddEvent(0.5f, "AE_OnHammerHitAnimComplete");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", nullptr);
    // The third argument names the state that follows when the clip ends, with no trigger needed.
    controller->AddState("Hit", hit, "Rest");
    controller->AddState("Rest", nullptr);
    controller->AddTriggerTransition("Idle", "Hit", "OnHammerMoveComplete");
    return controller;
}

class AnimatorTest : public ::testing::Test {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(Frame);
    }
    // The half rounds to the nearest frame. The cast alone cuts off, so a product that came out
    // just below 6 would give 5 frames instead of 6.
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }
    // The handler keeps its own copy of the text but points back to the fixture, so it must not
    // run after the test has ended.
    std::function<void()> Note(const std::string& what) {
        return [this, what] { calls.push_back(what); };
    }
    float ModelY() const { return model.GetTransform().LocalPosition().y; }
    bool Busy() { return engine::AnimatorSystem::Of(world).IsBusy(); }

    engine::World world;
    // The members are initialised in this order, and each needs the one before: objects need the
    // world, and the model needs its parent. The child's name matters too, as the clip's track
    // finds it by the path "Model".
    engine::SceneObject& hammer = world.CreateObject("Hammer");
    engine::SceneObject& model = world.CreateObject("Model", &hammer);
    Animator& animator = hammer.AddComponent<Animator>(HammerController());
    std::vector<std::string> calls;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndRestsThere) {
    EXPECT_EQ(animator.CurrentState(), "");
    EXPECT_TRUE(Busy());  // its first state is still to be entered
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    Frames(30);
    EXPECT_EQ(animator.CurrentState(), "Idle");
    // A state without a clip has nothing to advance, so the system can rest until something is
    // set.
    EXPECT_FALSE(Busy());
}

TEST_F(AnimatorTest, ATriggerMovesToItsStateAndIsUsedUp) {
    Frames(1);
    animator.SetTrigger("OnHammerMoveComplete");
    EXPECT_TRUE(Busy());
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Hit");
    // The frame that enters a state does not advance it, so the frames counted below start from
    // zero.
    EXPECT_EQ(animator.StateTime(), 0.0);
    // Six frames are 0.1 s, and 0.1 / 0.25 of the way to the key at height 1 is 0.4. Nine more
    // make 0.25 s, which is that key itself.
    Frames(6);
    EXPECT_NEAR(ModelY(), 0.4f, 1e-4f);  // linear between the keys
    Frames(9);
    EXPECT_NEAR(ModelY(), 1.0f, 1e-4f);
    Seconds(1.0f);
    EXPECT_EQ(animator.CurrentState(), "Rest");
    // The model stays where the clip's last key put it, as the resting state has no clip to move
    // it.
    EXPECT_EQ(ModelY(), 0.0f);
    EXPECT_FALSE(Busy());
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatUsesItUnlessReset) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hidden", nullptr);
    controller->AddState("Shown", nullptr);
    controller->AddState("Appear", std::make_shared<Clip>("Appear", 0.1f, false));
    controller->AddBoolTransition("Hidden", "Shown", "Visible", true);
    controller->AddTriggerTransition("Shown", "Appear", "DoAppearAnim");
    animator.SetController(controller);
    Frames(1);

    animator.SetTrigger("DoAppearAnim");
    Frames(5);
    EXPECT_EQ(animator.CurrentState(), "Hidden");
    EXPECT_FALSE(Busy());  // a set trigger that nothing here uses keeps no one awake
    animator.SetBool("Visible", true);
    // One transition is taken per frame: the bool leads to "Shown" in this one, and the trigger
    // that has been waiting since "Hidden" is used in the next.
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Shown");
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Appear");

    // Setting the controller again starts over at "Hidden", yet "Visible" is still true, as
    // "Shown" is reached without setting it again. Three frames are enough to enter "Hidden", then
    // "Shown", then "Appear" if the trigger were still set.
    animator.SetController(controller);
    animator.SetTrigger("DoAppearAnim");
    animator.ResetTrigger("DoAppearAnim");
    Frames(3);
    EXPECT_EQ(animator.CurrentState(), "Shown");
}

TEST_F(AnimatorTest, BoolsAreFalseUntilSetAndDriveTheirTransitionsBothWays) {
    auto controller = std::make_shared<AnimatorController>();
    // The clip's name differs from the state's on purpose of nothing but content; CurrentState
    // gives the state's name, "Playing".
    controller->AddState("Playing", std::make_shared<Clip>("Idle", 1.0f, true));
    controller->AddState("Complete", nullptr);
    controller->AddBoolTransition("Playing", "Complete", "CardComplete", true);
    controller->AddBoolTransition("Complete", "Playing", "CardComplete", false);
    animator.SetController(controller);

    EXPECT_FALSE(animator.GetBool("CardComplete"));
    Frames(1);
    // A parameter can be set by its id and read by its name; both reach the same value.
    animator.SetBool(Animator::ParameterId("CardComplete"), true);
    EXPECT_TRUE(animator.GetBool("CardComplete"));
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Complete");
    animator.SetBool("CardComplete", false);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Playing");
    Seconds(5.0f);
    EXPECT_TRUE(Busy());  // a looping clip plays on
}

TEST_F(AnimatorTest, ClipEventsFireOnceInOrderEvenWhenOneFrameSkipsOverThem) {
    animator.RegisterEvent("AE_OnHammerAnimHit", hammer, Note("hit"));
    animator.RegisterEvent("AE_OnHammerHitAnimComplete", hammer, Note("complete"));
    Frames(1);
    animator.SetTrigger("OnHammerMoveComplete");
    Frames(1);
    // This one step covers the whole 0.5 s clip, so both events fall within it and must come in
    // the order of their times. The second step finds the hammer at rest and must add nothing.
    world.Step(3.0f);
    world.Step(3.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit", "complete"}));
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsOncePerPass) {
    auto spin = std::make_shared<Clip>("Spin", 0.5f, true);
    // The events sit on both ends of the clip, where one pass meets the next: at 0.5 s the end of
    // the first pass has to come before the start of the second.
    spin->AddEvent(0.0f, "Start").AddEvent(0.5f, "End");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Spin", spin);
    animator.SetController(controller);
    animator.RegisterEvent("Start", hammer, Note("start"));
    animator.RegisterEvent("End", hammer, Note("end"));

    Frames(1);
    // From 0 to 1.25 s the passes start at 0, 0.5 and 1.0 and end at 0.5 and 1.0, which gives
    // three starts and two ends.
    world.Step(1.25f);  // two and a half passes in one frame
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "end", "start", "end", "start"}));

    // A stalled clock's frame replays a bounded number of passes; a broken one is skipped.
    PlatformLogCapture log;
    calls.clear();
    // A million seconds would be two million passes of 0.5 s with two calls each. The limit leaves
    // 202 calls, as many as 101 passes make.
    world.Step(1e6f);
    EXPECT_EQ(calls.size(), 202u);
    world.Step(std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log.Contains("Animators skip a frame"));
    // The count has not moved: the infinite frame fired no events.
    EXPECT_EQ(calls.size(), 202u);
}

TEST_F(AnimatorTest, SwappingTheControllerStartsTheNewOneAtItsDefaultState) {
    animator.RegisterEvent("AE_OnHammerAnimHit", hammer, Note("hit"));
    Frames(1);
    animator.SetTrigger("OnHammerMoveComplete");
    // Six frames: the first enters "Hit" and the other five bring it to about 0.083 s, short of
    // the event at 0.2 s.
    Seconds(0.1f);
    ASSERT_EQ(animator.CurrentState(), "Hit");

    // The end camera's closing move, handed over at run time.
    auto close = std::make_shared<Clip>("Close", 1.0f, false);
    // An empty path means the animator's own object, here the hammer.
    close->AddTrack("", AnimatedProperty::LocalPositionZ, {{0.0f, -10.0f}, {1.0f, -20.0f}});
    auto camera = std::make_shared<AnimatorController>();
    camera->AddState("Wait", nullptr);
    camera->AddState("End", close);
    camera->AddTriggerTransition("Wait", "End", "DoMetaEndAnim");
    animator.SetController(camera);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Wait");
    animator.SetTrigger("DoMetaEndAnim");
    // Longer than the 1 s clip. "End" names no following state, so the object keeps the last key's
    // value.
    Seconds(2.0f);
    EXPECT_EQ(hammer.GetTransform().LocalPosition().z, -20.0f);
    EXPECT_TRUE(calls.empty());  // the old clip's hit never came
}

// The controller is shared and holds only the description. The current state and the set triggers
// belong to each animator, so a trigger on one must not move the other.
TEST_F(AnimatorTest, OneControllerServesManyAnimatorsEachWithItsOwnState) {
    auto& second = world.CreateObject("Hammer2");
    // The track looks for "Model" below its own animator's object, so the second hammer needs a
    // child of that name as well.
    world.CreateObject("Model", &second);
    auto& other = second.AddComponent<Animator>(animator.GetController());
    Frames(1);
    other.SetTrigger("OnHammerMoveComplete");
    Frames(2);
    EXPECT_EQ(other.CurrentState(), "Hit");
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, TracksDriveTheirProperties) {
    // Outside the track's range of 0 to 1, so a custom track that is never called cannot pass for
    // one that is.
    float alpha = -1.0f;
    auto& lid = world.CreateObject("Lid", &model);
    lid.GetTransform().SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto clip = std::make_shared<Clip>("All", 1.0f, false);
    clip->AddTrack("", AnimatedProperty::LocalScale, {{0.0f, 1.0f}, {1.0f, 3.0f}})
        .AddTrack("Model", AnimatedProperty::LocalScaleX, {{0.0f, 1.0f}, {1.0f, 0.5f}})
        .AddTrack("Model", AnimatedProperty::LocalPositionX, {{0.0f, 0.0f}, {1.0f, 4.0f}})
        // Only x turns; the lid keeps the y it had, though a rotation reads back in another form.
        .AddTrack("Model/Lid", AnimatedProperty::LocalEulerX, {{0.0f, 0.0f}, {1.0f, 120.0f}})
        .AddTrack("Model/Lid", AnimatedProperty::Active, {{0.0f, 1.0f}, {0.9f, 0.0f}})
        .AddCustomTrack("", [&](engine::SceneObject&, float v) { alpha = v; }, {{0.0f, 0.0f}, {1.0f, 1.0f}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("All", clip);
    animator.SetController(controller);

    Frames(1);
    // Halfway through the clip: the scale from 1 to 3 is at 2, the model's x scale from 1 to 0.5
    // is at 0.75, and its x position from 0 to 4 is at 2.
    Seconds(0.5f);
    EXPECT_NEAR(hammer.GetTransform().LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(model.GetTransform().LocalScale().x, 0.75f, 1e-4f);
    EXPECT_EQ(model.GetTransform().LocalScale().y, 1.0f);
    EXPECT_NEAR(model.GetTransform().LocalPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(alpha, 0.5f, 1e-4f);
    // The x angle runs from 62 to 120 degrees here. Past 90, the same rotation can read back with
    // other y and z values, so taking y from the current rotation in each frame would turn the lid
    // the wrong way. The lid also goes inactive near frame 54, and its rotation is still expected
    // to follow to the end.
    for (int frame = 31; frame <= 60; ++frame) {  // on through 90, where read-back angles change form
        world.Step(Frame);
        glm::quat expected = engine::QuatFromEuler({120.0f * static_cast<float>(frame) / 60.0f, 180.0f, 0.0f});
        // A quaternion and its negative are the same rotation, so only the size of the dot product
        // counts.
        EXPECT_NEAR(std::abs(glm::dot(lid.GetTransform().LocalRotation(), expected)), 1.0f, 1e-4f) << frame;
    }
    EXPECT_FALSE(lid.IsActiveSelf());
}

TEST_F(AnimatorTest, AHandlerThatDestroysTheObjectStopsTheRestOfTheClip) {
    // A completed card destroys itself at the end of its animation.
    auto clip = std::make_shared<Clip>("CardComplete", 0.5f, false);
    // The last two events share the time 0.5, so only the destruction in the first one's handler
    // keeps "After" from being called.
    clip->AddEvent(0.1f, "AEMovePointParticles").AddEvent(0.5f, "AECardCompleteAnimComplete").AddEvent(0.5f, "After");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Complete", clip);
    animator.SetController(controller);
    animator.RegisterEvent("AEMovePointParticles", hammer, Note("particles"));
    animator.RegisterEvent("AECardCompleteAnimComplete", hammer, [&] {
        calls.push_back("destroy");
        world.Destroy(hammer);
    });
    animator.RegisterEvent("After", hammer, Note("after"));
    world.Step(Frame);
    world.Step(2.0f);
    // One more frame after the destruction. From here the test asks only the world and its own
    // list, not the hammer or its animator.
    world.Step(Frame);
    EXPECT_EQ(calls, (std::vector<std::string>{"particles", "destroy"}));
    EXPECT_FALSE(Busy());
}

// The second argument of RegisterEvent is the handler's owner. Once it is destroyed its handler is
// passed over, while the other handler of the same event still runs.
TEST_F(AnimatorTest, HandlersOfADestroyedOwnerAreSkipped) {
    auto& listener = world.CreateObject("listener");
    animator.RegisterEvent("AE_OnHammerAnimHit", listener, Note("gone"));
    animator.RegisterEvent("AE_OnHammerAnimHit", hammer, Note("hit"));
    world.Destroy(listener);
    Frames(1);
    animator.SetTrigger("OnHammerMoveComplete");
    Seconds(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"hit"}));
}

TEST_F(AnimatorTest, BecomingActiveAgainStartsOverAtTheDefaultState) {
    Frames(1);
    animator.SetTrigger("OnHammerMoveComplete");
    Seconds(1.0f);
    ASSERT_EQ(animator.CurrentState(), "Rest");
    hammer.SetActive(false);
    // The time spent inactive does not matter; the first frame after the return enters the default
    // state again.
    Seconds(1.0f);
    hammer.SetActive(true);
    Frames(1);
    EXPECT_EQ(animator.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ContentFaultsAreLoggedAndPlaySafely) {
    PlatformLogCapture log;
    auto clip = std::make_shared<Clip>("Broken", 0.5f, false);
    // One fault each: a path that leads to no object, a track without keys, an event nobody
    // listens to and an event beyond the clip's end. The one sound track between them must still
    // reach its last key, 2.
    clip->AddTrack("Nowhere", AnimatedProperty::LocalPositionX, {{0.0f, 1.0f}})
        .AddTrack("Model", AnimatedProperty::LocalPositionX, {})
        .AddTrack("Model", AnimatedProperty::LocalPositionY, {{0.0f, 0.0f}, {0.5f, 2.0f}})
        .AddEvent(0.3f, "Unheard")
        .AddEvent(9.0f, "TooLate");
    auto controller = std::make_shared<AnimatorController>();
    // Neither the following state nor the trigger's target exists, so the animator has to stay in
    // "Play" and come to rest there.
    controller->AddState("Play", clip, "Missing");
    controller->AddTriggerTransition("Play", "Elsewhere", "Go");
    animator.SetController(controller);
    animator.RegisterEvent("TooLate", hammer, Note("too late"));

    animator.SetTrigger("Go");
    animator.SetTrigger("Typo");
    Seconds(1.0f);
    EXPECT_EQ(ModelY(), 2.0f);
    // The event set at 9 s has fired once, although only one second has passed and the clip lasts
    // half of one.
    EXPECT_EQ(calls, (std::vector<std::string>{"too late"}));
    EXPECT_EQ(animator.CurrentState(), "Play");
    EXPECT_FALSE(Busy());
    for (const char* part : {"\"Nowhere\", which \"Hammer\" does not have", "without keys", "no receiver for clip event \"Unheard\"",
                             "lies outside clip", "\"Missing\", which its controller lacks",
                             "\"Elsewhere\", which its controller lacks", "no parameter \"Typo\""})
        EXPECT_TRUE(log.Contains(part)) << part;
    // "Go" is known because a transition names it, even though that transition leads nowhere; only
    // "Typo" is an unknown parameter.
    EXPECT_FALSE(log.Contains("no parameter \"Go\""));
}

}  // namespace
