#include <gtest/gtest.h>

#include "engine/core/ScreenFitting.h"
#include "engine/core/World.h"

namespace {

// Counts its fits, as a camera would refit its view.
struct Framer : engine::Component {
    int Fits = 0;
    void FitToScreen() { ++Fits; }
    void OnActivate() override { engine::ScreenFitting<Framer>::Of(GetWorld()).Watch(*this); }
};

class ScreenFittingTest : public ::testing::Test {
protected:
    void Step() { world.Step(1.0f / 60); }
    engine::World world;
};

// An idle game sleeps until something is busy: a new window size must keep it awake for the
// one frame that fits the view, and no longer.
TEST_F(ScreenFittingTest, ANewScreenSizeIsFittedOnceInTheNextFrameAndKeepsTheWorldBusyUntilThen) {
    Framer& framer = world.CreateObject("Camera").AddComponent<Framer>();
    Step();
    Step();
    EXPECT_FALSE(world.IsBusy());
    EXPECT_EQ(framer.Fits, 0) << "an unchanged screen is left alone";

    world.GetScreen() = {1920, 1080};
    EXPECT_TRUE(world.IsBusy());
    Step();
    EXPECT_EQ(framer.Fits, 1);
    EXPECT_FALSE(world.IsBusy());
    Step();
    EXPECT_EQ(framer.Fits, 1);
}

TEST_F(ScreenFittingTest, AFramerThatIsGoneOrSwitchedOffIsNotAsked) {
    Framer& kept = world.CreateObject("Kept").AddComponent<Framer>();
    engine::SceneObject& gone = world.CreateObject("Gone");
    gone.AddComponent<Framer>();
    Framer& off = world.CreateObject("Off").AddComponent<Framer>();
    Step();
    world.Destroy(gone);
    off.GetObject().SetActive(false);
    Step();
    world.GetScreen() = {1280, 720};
    Step();
    EXPECT_EQ(kept.Fits, 1);
    EXPECT_EQ(off.Fits, 0);
}

}  // namespace
