/*
 * Checks the application shell around the world: how long a frame counts, where the window is
 * placed, how a run starts and ends, and how window points become pixels. The clock, the placement
 * and the point conversion are given plain numbers and need no window. The run tests build a whole
 * application on a temporary data folder, set up its world, and only then call Run, judging it by
 * its exit code and by what it left in the world and on disk. Those that need a renderer skip
 * themselves where none can be made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "PlatformLogCapture.h"
#include "PlatformTempFolder.h"
#include "engine/app/Application.h"
#include "engine/app/EventPump.h"
#include "engine/app/FrameClock.h"
#include "engine/app/WindowPlacement.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"

namespace {

using engine::Application;
using engine::FrameClock;
using engine::WindowPlacement;

// The time passed in is ignored in this mode: a gap of a millisecond and one of five seconds both
// give 1/60.
TEST(AppClock, FixedStepsAreAlwaysASixtiethOfASecond) {
    FrameClock clock(true);
    for (double now : {0.0, 0.001, 5.0}) EXPECT_FLOAT_EQ(clock.Next(now), 1.0f / 60);
    EXPECT_EQ(clock.SpareTime(0.0, 0.0001, 60, false), 0.0) << "headless runs as fast as it can";
}

TEST(AppClock, RealFramesFollowTheTimeButAStallCountsAsATenthOfASecond) {
    struct Step {
        double Now;
        float Expected;
    };
    FrameClock clock(false);
    // The first call has no earlier time to compare with and gives 1/60. Then 10.0236 - 10.0069 is
    // 0.0167, the gap of nearly two seconds to 12.0 is cut to 0.1, and a time that runs backwards
    // gives 0, not a negative step.
    const Step steps[] = {{10.0, 1.0f / 60}, {10.0069, 0.0069f}, {10.0236, 0.0167f}, {12.0, 0.1f}, {11.9, 0.0f}};
    for (const auto& s : steps) EXPECT_NEAR(clock.Next(s.Now), s.Expected, 1e-4f) << "at " << s.Now;
    // This forgets the last time, so the next call counts as a first one. Without it the gap to
    // 60.0 would come out as a stall of 0.1.
    clock.Restart();
    EXPECT_FLOAT_EQ(clock.Next(60.0), 1.0f / 60) << "an idle wait is not a frame";
}

// The arguments are the frame's start, its end, the target rate and whether vsync is on. With
// vsync a frame of 6.9 ms is left alone, but one of 1 ms is too short to have been held and gets
// the missing 15.7 ms. Without vsync the 6.9 ms frame is padded too, and one longer than 1/60 s
// gets nothing.
TEST(AppClock, AFrameThatVsyncDidNotHoldIsPaddedToTheTargetRate) {
    FrameClock clock(false);
    EXPECT_EQ(clock.SpareTime(1.0, 1.0069, 60, true), 0.0) << "a 144 Hz frame";
    EXPECT_NEAR(clock.SpareTime(1.0, 1.001, 60, true), 1.0 / 60 - 0.001, 1e-9) << "vsync did not hold it";
    EXPECT_NEAR(clock.SpareTime(1.0, 1.0069, 60, false), 1.0 / 60 - 0.0069, 1e-9);
    EXPECT_EQ(clock.SpareTime(1.0, 1.03, 60, false), 0.0);
}

struct PlacementCase {
    const char* Name;
    std::optional<WindowPlacement> Remembered;
    std::vector<WindowPlacement::Area> Displays;
    WindowPlacement Expected;
};

WindowPlacement At(int x, int y, int w, int h) { return {x, y, w, h, true}; }

class AppPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(AppPlacement, TheRememberedWindowReturnsOnlyWhereItStillFits) {
    const auto& c = GetParam();
    WindowPlacement p = WindowPlacement::Choose(c.Remembered, {540, 1170}, c.Displays);
    EXPECT_EQ(p.X, c.Expected.X);
    EXPECT_EQ(p.Y, c.Expected.Y);
    EXPECT_EQ(p.Width, c.Expected.Width);
    EXPECT_EQ(p.Height, c.Expected.Height);
}

// A window that is new or no longer fits is centred: (2560 - 540) / 2 is 1010 and (1400 - 1170) /
// 2 is 115. The one at 2200 would reach 2740, past the edge at 2560. On the small display the
// height is 0.95 * 1040 = 988, the width 540 * 988 / 1170 = 456, and y counts from the display's
// own top: 40 + (1040 - 988) / 2 = 66.
INSTANTIATE_TEST_SUITE_P(
    Desktops, AppPlacement,
    ::testing::Values(
        PlacementCase{"FirstRun", std::nullopt, {{0, 0, 2560, 1400}}, At(1010, 115, 540, 1170)},
        PlacementCase{"Remembered", At(100, 50, 600, 1200), {{0, 0, 2560, 1400}}, At(100, 50, 600, 1200)},
        PlacementCase{"OnTheSecondDisplay", At(2700, 100, 540, 1170), {{0, 0, 2560, 1400}, {2560, 0, 1920, 1400}},
                      At(2700, 100, 540, 1170)},
        PlacementCase{"SecondDisplayGone", At(2700, 100, 540, 1170), {{0, 0, 2560, 1400}}, At(1010, 115, 540, 1170)},
        PlacementCase{"HangingOverTheEdge", At(2200, 100, 540, 1170), {{0, 0, 2560, 1400}}, At(1010, 115, 540, 1170)},
        // 1170 tall does not fit 1040: shrunk to 95 % of the height that fits, its shape kept.
        PlacementCase{"SmallDisplay", std::nullopt, {{0, 40, 1920, 1040}}, At(732, 66, 456, 988)}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(AppPlacement, ItIsRememberedInAFileAndABadFileIsIgnoredWithALogLine) {
    PlatformTempFolder folder;
    std::string path = folder / "Window.json";
    EXPECT_FALSE(WindowPlacement::Load(path)) << "nothing remembered yet";
    ASSERT_TRUE(At(30, 40, 500, 900).Save(path));
    auto loaded = WindowPlacement::Load(path);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->X, 30);
    EXPECT_EQ(loaded->Height, 900);
    // Missing fields, text that is no JSON, and a negative width.
    for (const char* bad : {"{\"X\": 1}", "not json", "{\"X\":0,\"Y\":0,\"Width\":-5,\"Height\":10}"}) {
        std::ofstream(path) << bad;
        // A new capture for each file, so that a line logged for an earlier one cannot count for
        // this one.
        PlatformLogCapture log;
        EXPECT_FALSE(WindowPlacement::Load(path)) << bad;
        EXPECT_TRUE(log.Contains("window")) << bad;
    }
}

// A frame limit of 0 sets no limit: such a run goes on until something calls Quit.
Application::Options Headless(long frames, const std::string& dataDir) {
    Application::Options options;
    options.Headless = true;
    options.FrameLimit = frames;
    options.DataDir = dataDir;
    return options;
}

// Counts the frames the application runs.
struct FrameCounter : engine::System {
    // The count belongs to the test, as the world owns the system.
    long* Frames;
    explicit FrameCounter(long* frames) : Frames(frames) {}
    engine::FramePhase Phase() const override { return engine::FramePhase::Late; }
    void Tick(engine::World&, float deltaTime) override {
        ++*Frames;
        EXPECT_FLOAT_EQ(deltaTime, 1.0f / 60);
    }
};

TEST(AppRun, AHeadlessRunStepsTheFixedClockAndDrawsNothing) {
    PlatformTempFolder folder;
    Application app(Headless(30, folder.Path()));
    long frames = 0;
    app.GetWorld().AddSystem(std::make_unique<FrameCounter>(&frames));
    // Headless and with no screenshot asked for, so no renderer is made.
    EXPECT_EQ(app.GetRenderer(), nullptr);
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(frames, 30);
    EXPECT_NEAR(app.GetWorld().Time(), 0.5f, 1e-4f);
    EXPECT_EQ(app.GetWorld().GetScreen().Width, 540);
    EXPECT_EQ(app.GetWorld().GetScreen().Height, 1170);
}

TEST(AppRun, QuitEndsTheRunAfterTheFrame) {
    PlatformTempFolder folder;
    Application app(Headless(0, folder.Path()));
    struct Quitter : engine::System {
        Application* App;
        long Frames = 0;
        explicit Quitter(Application* app) : App(app) {}
        engine::FramePhase Phase() const override { return engine::FramePhase::Late; }
        void Tick(engine::World&, float) override {
            // Quit does not cut the frame short or start another: the count must stand at exactly
            // 3 afterwards.
            if (++Frames == 3) App->Quit();
        }
    };
    auto& quitter = app.GetWorld().AddSystem(std::make_unique<Quitter>(&app));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(quitter.Frames, 3);
}

TEST(AppRun, AHeadlessScreenshotIsThePictureOfTheLastFrame) {
    PlatformTempFolder folder;
    std::string shot = folder / "last.png";
    auto options = Headless(4, folder.Path());
    options.WindowSize = glm::ivec2(90, 160);
    options.ScreenshotPath = shot;
    Application app(options);
    if (!app.GetRenderer()) GTEST_SKIP() << "no OpenGL renderer can be made here";
    auto& world = app.GetWorld();
    auto& eye = world.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -60});
    eye.AddComponent<engine::Camera>().ClearColor = {30, 60, 90, 255};
    auto& root = world.CreateObject("Canvas");
    // The same size as the window, so one canvas unit is one pixel in the checks below.
    root.AddComponent<engine::Canvas>().ReferenceResolution = {90, 160};
    auto& bar = world.CreateObject("Bar", &root);
    auto& rect = bar.AddComponent<engine::UIRect>();
    // Anchored to the full width of the bottom edge, with the pivot on that edge and 40 units of
    // height, the bar fills the lowest 40 rows.
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 0};
    rect.Pivot = {0.5f, 0};
    rect.SizeDelta = {0, 40};
    auto& image = bar.AddComponent<engine::UIImage>();
    // Only the last frame's colour may be in the picture.
    struct Recolour : engine::System {
        engine::UIImage* Image;
        explicit Recolour(engine::UIImage* image) : Image(image) {}
        engine::FramePhase Phase() const override { return engine::FramePhase::Late; }
        // Red up to the last frame and yellow in it, so a picture taken a frame early would show
        // red. The fourth frame already counts as 4 while its systems tick.
        void Tick(engine::World& w, float) override { Image->Color = w.FrameCount() == 4 ? engine::Color{1, 1, 0, 1} : engine::Color{1, 0, 0, 1}; }
    };
    world.AddSystem(std::make_unique<Recolour>(&image));

    EXPECT_EQ(app.Run(), 0);
    engine::Image png = engine::PngFile::Load(shot);
    ASSERT_EQ(png.Width(), 90);
    ASSERT_EQ(png.Height(), 160);
    auto expect = [&](int x, int y, engine::Color32 c) {
        const auto& p = png.At(x, y);
        EXPECT_EQ(p.R, c.R) << x << ", " << y;
        EXPECT_EQ(p.G, c.G) << x << ", " << y;
        EXPECT_EQ(p.B, c.B) << x << ", " << y;
    };
    // Rows of the picture count from the top, so the bar covers rows 120 to 159. Row 119, just
    // above it, must still show the camera's clear colour.
    expect(45, 20, {30, 60, 90, 255});
    expect(45, 150, {255, 255, 0, 255});
    expect(2, 125, {255, 255, 0, 255});
    expect(88, 119, {30, 60, 90, 255});
}

TEST(AppRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    PlatformTempFolder folder;
    auto options = Headless(2, folder.Path());
    options.WindowSize = glm::ivec2(32, 32);
    options.ScreenshotPath = folder / "no/such/dir.png";
    Application app(options);
    if (!app.GetRenderer()) GTEST_SKIP() << "no OpenGL renderer can be made here";
    // The folder for the picture does not exist; the failed write shows in the exit code.
    EXPECT_EQ(app.Run(), 1);
}

TEST(AppRun, TheWindowedLoopRunsItsFramesAndRemembersTheWindow) {
    PlatformTempFolder folder;
    Application::Options options;
    options.WindowSize = glm::ivec2(100, 200);
    options.FrameLimit = 3;
    options.DataDir = folder.Path();
    options.VSync = false;
    Application app(options);
    if (!app.GetRenderer()) GTEST_SKIP() << "no window can be opened here";
    // On a high-density display the drawable has more pixels than the window, so the screen is
    // compared with the renderer's size, while the remembered placement below keeps the window's
    // 100 by 200.
    EXPECT_EQ(app.GetWorld().GetScreen().Width, app.GetRenderer()->OutputSize().x) << "the screen is the drawable size";
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(app.GetWorld().FrameCount(), 3);
    auto remembered = WindowPlacement::Load(folder / Application::PlacementFile);
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->Width, 100);
    EXPECT_EQ(remembered->Height, 200);
}

struct PointCase {
    const char* Name;
    glm::vec2 Point;
    glm::ivec2 Window, Drawable;
    glm::vec2 Expected;
};

// The point is scaled by drawable over window size and then y is turned over. With twice the
// density, (100, 100) becomes (200, 200), and 2340 - 200 gives 2140. A minimised window has no
// size to divide by, so the scale stays 1 and y comes out as 0 - 5.
TEST(AppInput, WindowPointsBecomeDrawablePixelsFromTheBottomLeft) {
    const PointCase cases[] = {
        {"TopLeft", {0, 0}, {540, 1170}, {540, 1170}, {0, 1170}},
        {"Middle", {270, 585}, {540, 1170}, {540, 1170}, {270, 585}},
        {"HighDensity", {100, 100}, {540, 1170}, {1080, 2340}, {200, 2140}},
        {"Minimised", {5, 5}, {0, 0}, {0, 0}, {5, -5}},
    };
    for (const auto& c : cases) {
        glm::vec2 got = engine::EventPump::ToDrawable(c.Point, c.Window, c.Drawable);
        EXPECT_FLOAT_EQ(got.x, c.Expected.x) << c.Name;
        EXPECT_FLOAT_EQ(got.y, c.Expected.y) << c.Name;
    }
}

}  // namespace
