/*
 * Checks how pointer input turns into down, drag and up callbacks on the objects under the
 * pointer. A test queues events on the world's input, and stepping the world lets the dispatcher
 * handle them. Recorder components append what they receive to one global list, which is compared
 * with the expected order of calls. Positions are given in table coordinates and turned into
 * pointer positions by PointerAt, which needs an active main camera.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PointerAt.h"
#include "engine/physics/PointerDispatcher.h"
#include "engine/render/Camera.h"

namespace {

// Shared by the recorders of a test; SetUp empties it so that calls from an earlier test don't
// count.
std::vector<std::string> g_calls;

// Writes the callback's name and its own label, so the list shows both the order of calls and
// which component got them.
struct Recorder : engine::Component {
    explicit Recorder(std::string label) : Label(std::move(label)) {}
    std::string Label;
    void OnPointerDown() override { g_calls.push_back("down " + Label); }
    void OnPointerDrag() override { g_calls.push_back("drag " + Label); }
    void OnPointerUp() override { g_calls.push_back("up " + Label); }
};

using Calls = std::vector<std::string>;

// The table as the level shows it: an orthographic camera at z -60 and cards lying flat.
class PointerDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_calls.clear();
        auto& cameraObject = world.CreateObject("Main Camera");
        cameraObject.Tag = engine::Camera::MainCameraTag;
        cameraObject.GetTransform().SetPosition({0, 0, -60});
        cameraObject.AddComponent<engine::Camera>().OrthographicSize = 23.44f;
        // The world takes ownership; the plain pointer kept here is good for as long as the world
        // lives.
        dispatcher = &world.AddSystem(std::make_unique<engine::PointerDispatcher>());
    }
    // The collider is 2 wide and 3 high about the position, so a card at x 0 is hit from -1 to 1.
    // The recorder carries the object's name as its label.
    engine::SceneObject& Card(const std::string& name, glm::vec3 position) {
        auto& o = world.CreateObject(name);
        o.GetTransform().SetPosition(position);
        o.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(2, 3, 0.1f));
        o.AddComponent<Recorder>(name);
        return o;
    }
    void Frame() { world.Step(1.0f / 60); }
    engine::Input& input() { return world.GetInput(); }

    engine::World world;
    engine::PointerDispatcher* dispatcher = nullptr;
};

TEST_F(PointerDispatcherTest, PressDragsEveryHeldFrameAndReleasesToThePressedObject) {
    Card("card", {0, 0, 0});
    Card("other", {6, 0, 0});
    input().PressPointer(engine::PointerAt({0.5f, 0.5f, 0}));
    Frame();
    EXPECT_EQ(g_calls, (Calls{"down card"}));
    Frame();  // no event at all: still a drag
    // The move adds no drag of its own: this frame gives one drag, just like the frame before it
    // without any event.
    input().MovePointer(engine::PointerAt({6, 0, 0}));
    Frame();
    EXPECT_EQ(g_calls, (Calls{"down card", "drag card", "drag card"}));
    EXPECT_TRUE(world.IsBusy());
    input().ReleasePointer(engine::PointerAt({6, 0, 0}));  // over the other card
    Frame();
    // A further frame after the release must add neither a drag nor a second up.
    Frame();
    EXPECT_EQ(g_calls, (Calls{"down card", "drag card", "drag card", "up card"}));
    EXPECT_EQ(dispatcher->Pressed(), nullptr);
    EXPECT_FALSE(dispatcher->IsBusy());
}

TEST_F(PointerDispatcherTest, PressPicksTheNearestCardAndOnlyItsEnabledComponents) {
    Card("low", {0, 0, 0});
    // Low spans x -1 to 1 and high 0 to 2, so both lie under 0.5. The camera looks from z -60,
    // which makes the smaller z of -0.3 the nearer one.
    auto& high = Card("high", {1, 0, -0.3f});
    auto& quiet = high.AddComponent<Recorder>("quiet");
    quiet.SetEnabled(false);
    input().PressPointer(engine::PointerAt({0.5f, 0, 0}));
    // Press and release wait in the same frame, so a down and an up come out with no drag between
    // them.
    input().ReleasePointer(engine::PointerAt({0.5f, 0, 0}));
    Frame();
    EXPECT_EQ(g_calls, (Calls{"down high", "up high"}));
    EXPECT_EQ(engine::PointerDispatcher::Pick(engine::PointerAt({-0.8f, 0, 0})), world.FindObject("low"));
    EXPECT_EQ(engine::PointerDispatcher::Pick(engine::PointerAt({-3, 0, 0})), nullptr);
}

TEST_F(PointerDispatcherTest, EventsTakenByTheCanvasDoNotReachTheTable) {
    Card("card", {0, 0, 0});
    input().PressPointer(engine::PointerAt({0, 0, 0}));
    // The press just queued is marked before the step, standing in for a canvas that handled it
    // first. The second frame shows that no drag starts later either.
    input().Events().back().Consumed = true;
    Frame();
    Frame();
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(PointerDispatcherTest, HeldCardIsLetGoWhenTheCanvasTakesTheRelease) {
    Card("card", {0, 0, 0});
    input().PressPointer(engine::PointerAt({0, 0, 0}));
    Frame();
    input().ReleasePointer(engine::PointerAt({0, 0, 0}));
    input().Events().back().Consumed = true;
    Frame();
    // A consumed release still ends the hold; otherwise the card would go on being dragged with no
    // button down.
    EXPECT_EQ(g_calls, (Calls{"down card", "up card"}));
}

// Both ways of losing the held object run in one world, so the second pass also shows that the
// dispatcher can take a new press after the first loss.
TEST_F(PointerDispatcherTest, DestroyedOrHiddenHeldObjectIsForgottenWithoutCallbacks) {
    for (bool destroy : {true, false}) {
        g_calls.clear();
        auto& card = Card("card", {0, 0, 0});
        input().PressPointer(engine::PointerAt({0, 0, 0}));
        Frame();
        if (destroy) world.Destroy(card);
        else card.SetActive(false);
        Frame();
        input().ReleasePointer(engine::PointerAt({0, 0, 0}));
        Frame();
        EXPECT_EQ(g_calls, (Calls{"down card"}));
        EXPECT_FALSE(dispatcher->IsBusy());
        // In the other pass the card has already been destroyed, so just the hidden one is removed
        // here.
        if (!destroy) world.Destroy(card);
    }
}

TEST_F(PointerDispatcherTest, PressWithoutAMainCameraPicksNothing) {
    Card("card", {0, 0, 0});
    // Worked out while the camera is still active, since PointerAt gives (0, 0) without one, as
    // the last check shows.
    glm::vec2 onCard = engine::PointerAt({0, 0, 0});
    world.FindObject("Main Camera")->SetActive(false);
    input().PressPointer(onCard);
    Frame();
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(engine::PointerAt({0, 0, 0}), glm::vec2(0.0f));
}

}  // namespace
