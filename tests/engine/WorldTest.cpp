/*
 * Pins down the order in which the engine's world runs component callbacks, and when objects are
 * created, loaded and freed. Probe components append a verb and their label to one shared list.
 * Tests drive the world through builds, activation changes, destruction, steps and scene loads,
 * then compare that list with the exact sequence expected, or check handles, lookups and log
 * lines. The fixture empties the list before a test body runs, and tests that care only about
 * later events clear it again after their setup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"

namespace {

// A global, so entries stay from one test to the next unless SetUp clears them.
std::vector<std::string> g_calls;

struct Probe : engine::Component {
    explicit Probe(std::string label) : Label(std::move(label)) {}
    std::string Label;
    void OnCreate() override { g_calls.push_back("create " + Label); }
    void OnActivate() override { g_calls.push_back("activate " + Label); }
    void OnDeactivate() override { g_calls.push_back("deactivate " + Label); }
    void OnStart() override { g_calls.push_back("start " + Label); }
    void OnDestroy() override { g_calls.push_back("destroy " + Label); }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    // The label names both the object and its probe, so a probe made as "parent" is also what
    // FindObject("parent") looks for. The object itself is reached through GetObject().
    Probe& Make(const std::string& label, engine::SceneObject* parent = nullptr) {
        return world.CreateObject(label, parent).AddComponent<Probe>(label);
    }
    engine::World world;
};

TEST_F(WorldTest, ComponentAddedOutsideABuildIsCreatedAndActivatedAtOnceAndStartsBeforeTheNextFrame) {
    Make("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create a", "activate a"}));
    // The first step brings the start callback; the second shows that it is not repeated.
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create a", "activate a", "start a"}));
}

TEST_F(WorldTest, ABuildRunsAllCreationCallbacksBeforeAnyActivation) {
    world.BeginBuild();
    // Outside a build the list would read create a, activate a, create b, activate b.
    auto& a = Make("a");
    Make("b", &a.GetObject());
    world.EndBuild();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create a", "create b", "activate a", "activate b"}));
}

TEST_F(WorldTest, ActivationRunsParentsFirstAndDeactivationChildrenFirst) {
    auto& parent = Make("parent");
    Make("child", &parent.GetObject());
    g_calls.clear();
    parent.GetObject().SetActive(false);
    parent.GetObject().SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"deactivate child", "deactivate parent", "activate parent", "activate child"}));
}

TEST_F(WorldTest, ComponentOfAnInactiveObjectIsCreatedWhenTheObjectFirstBecomesActive) {
    auto& o = world.CreateObject("hidden");
    // Switched off before the probe is added, so adding it must leave the list empty.
    o.SetActive(false);
    o.AddComponent<Probe>("hidden");
    EXPECT_TRUE(g_calls.empty());
    o.SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create hidden", "activate hidden"}));
}

TEST_F(WorldTest, DisablingAComponentRunsItsDeactivationOnly) {
    auto& a = Make("a");
    g_calls.clear();
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"deactivate a", "activate a"}));
}

TEST_F(WorldTest, DestroyDeactivatesNullsHandlesAndRunsDestroyCallbacksAtOnceButFreesAtFrameEnd) {
    auto& parent = Make("parent");
    auto& child = Make("child", &parent.GetObject());
    // Handles are taken before the destroy to show that they turn false at once, while the plain
    // reference to the child can still be read.
    engine::Ref<Probe> childRef(&child);
    engine::Ref<engine::SceneObject> parentRef(&parent.GetObject());
    g_calls.clear();
    world.Destroy(parent.GetObject());
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(parentRef);
    // Deactivation goes from child to parent, but the destroy callbacks go from parent to child.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"deactivate child", "deactivate parent", "destroy parent", "destroy child"}));
    EXPECT_EQ(child.Label, "child");  // still in memory until the frame ends
    EXPECT_EQ(world.ObjectCount(), 0u);
    world.Step(1.0f / 60);
    EXPECT_EQ(world.FindObject("parent"), nullptr);
}

TEST_F(WorldTest, DestroyingTwiceRunsTheCallbacksOnce) {
    auto& a = Make("a");
    g_calls.clear();
    world.Destroy(a.GetObject());
    // No step has run in between, so the object is still in memory and the reference is valid for
    // the second call.
    world.Destroy(a.GetObject());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"deactivate a", "destroy a"}));
}

TEST_F(WorldTest, DelayedDestroyHappensInTheFirstFrameAtOrAfterTheDelay) {
    auto& a = Make("a");
    engine::Ref<Probe> ref(&a);
    world.Destroy(a.GetObject(), 0.1f);
    // Five steps make about 0.083 s, short of the 0.1 s delay. The sixth lands on 0.1 s, where
    // float rounding could fall either way, so the test checks only after the seventh, at about
    // 0.117 s.
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60);
    EXPECT_TRUE(ref);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    EXPECT_FALSE(ref);
}

TEST_F(WorldTest, StartRunsOnceAndNotForAComponentDisabledBeforeItsFirstFrame) {
    auto& a = Make("a");
    auto& b = Make("b");
    // b is disabled before any step, so it never starts; a is switched off and on after its start,
    // which must not start it again. That leaves one start in all.
    b.SetEnabled(false);
    world.Step(1.0f / 60);
    a.GetObject().SetActive(false);
    a.GetObject().SetActive(true);
    world.Step(1.0f / 60);
    int starts = 0;
    // Searching backwards from position 0 makes this a prefix test, and each match adds 1.
    for (auto& c : g_calls) starts += c.rfind("start", 0) == 0;
    EXPECT_EQ(starts, 1);
}

TEST_F(WorldTest, FindObjectsOfTypeSkipsInactiveAndDestroyedObjects) {
    Make("a");
    auto& b = Make("b");
    auto& c = Make("c");
    b.GetObject().SetActive(false);
    world.Destroy(c.GetObject());
    auto found = world.FindObjectsOfType<Probe>();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->Label, "a");
}

TEST_F(WorldTest, LookupInChildrenAndParents) {
    auto& root = world.CreateObject("root");
    auto& mid = world.CreateObject("mid", &root);
    auto& leaf = world.CreateObject("leaf", &mid);
    auto& probe = leaf.AddComponent<Probe>("leaf");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &probe);
    EXPECT_EQ(leaf.GetComponentInParent<Probe>(), &probe);
    // The leaf itself stays switched on; an inactive object above it is enough to hide its probe,
    // unless the lookup is told to include inactive objects.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &probe);
}

class SceneTest : public WorldTest {
protected:
    // The base version has to be called by hand, or the list would keep entries from the test
    // before.
    void SetUp() override {
        WorldTest::SetUp();
        engine::SceneRegistry::Register("TestA", [this](engine::World& w) { w.CreateObject("a").AddComponent<Probe>("scene a"); });
        engine::SceneRegistry::Register("TestB", [](engine::World& w) { w.CreateObject("b").AddComponent<Probe>("scene b"); });
    }
};

TEST_F(SceneTest, LoadIsDeferredToTheEndOfTheFrameAndReplacesTheSceneExceptSurvivors) {
    world.LoadSceneNow("TestA");
    auto& keeper = Make("keeper");
    keeper.GetObject().MarkSurvivesSceneChange();
    // Lets the first scene and the keeper start now, so no start callback of theirs turns up in
    // the list compared below.
    world.Step(1.0f / 60);
    std::vector<std::string> loaded;
    world.SceneLoaded.Add(nullptr, {}, [&](const std::string& name) { loaded.push_back(name); });
    world.LoadScene("TestB");
    EXPECT_EQ(world.ActiveSceneName(), "TestA");
    EXPECT_NE(world.FindObject("a"), nullptr);
    g_calls.clear();
    world.Step(1.0f / 60);
    EXPECT_EQ(world.ActiveSceneName(), "TestB");
    EXPECT_EQ(world.FindObject("a"), nullptr);
    EXPECT_NE(world.FindObject("b"), nullptr);
    EXPECT_NE(world.FindObject("keeper"), nullptr);
    EXPECT_EQ(loaded, (std::vector<std::string>{"TestB"}));
    // The old scene is gone before the new one is created, the keeper has no entry at all, and the
    // new scene's start waits for the next step.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"deactivate scene a", "destroy scene a", "create scene b", "activate scene b"}));
    world.Step(1.0f / 60);
    EXPECT_EQ(g_calls.back(), "start scene b");
}

TEST_F(SceneTest, EverySceneLoadIsLogged) {
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    world.LoadSceneNow("TestA");
    // The sink writes to a local vector, so it is removed before that vector goes out of scope.
    engine::Log::RemoveSink(sink);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Scene loaded: TestA"), lines.end());
}

TEST_F(SceneTest, InstantiatingAnUnknownTemplateLogsAndReturnsNull) {
    std::vector<std::string> lines;
    int sink = engine::Log::AddSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(world.Instantiate("Nowhere/Thing"), nullptr);
    engine::Log::RemoveSink(sink);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Nowhere/Thing"), std::string::npos);
}

TEST_F(SceneTest, InstantiatingATemplateRunsItsCreationStepsAtOnce) {
    engine::TemplateRegistry::Register("Test/Pair", [](engine::World& w) -> engine::SceneObject& {
        auto& o = w.CreateObject("pair");
        o.AddComponent<Probe>("first");
        o.AddComponent<Probe>("second");
        return o;
    });
    engine::SceneObject* o = world.Instantiate("Test/Pair");
    // Removed before the assertion, which can leave the test early, so the template does not stay
    // registered for other tests.
    engine::TemplateRegistry::Unregister("Test/Pair");
    ASSERT_NE(o, nullptr);
    // The order is that of a build, both creations before any activation, though the template
    // opens no build itself, and no step was needed.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"create first", "create second", "activate first", "activate second"}));
}

}  // namespace
