/*
 * Checks the UI canvas in three stages: layout of anchored rectangles, the draw list built from
 * them, and pointer events sent to them. The Screen fixture owns a world with one canvas and
 * builds rectangles and buttons in it, measured in reference units, while most expectations are in
 * screen pixels. Drawing tests begin a DrawList, let CanvasPainter collect the world into it and
 * look at vertices and items. Click tests drive a Pointer, which runs one input frame for each
 * event and keeps a copy of what the canvas consumed.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasInput.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UIText.h"

#include <glm/gtc/matrix_transform.hpp>

namespace {

using engine::UIRect;

// Both axes are checked without stopping the test, so one failure still reports the other axis and
// the checks after it.
void ExpectNear(glm::vec2 actual, glm::vec2 expected, float eps = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, eps);
    EXPECT_NEAR(actual.y, expected.y, eps);
}

// A phone-shaped interface: reference 1080 x 1920, matched by width.
struct Screen {
    engine::World World;
    engine::SceneObject* Root;
    engine::Canvas* Canvas;

    // The default screen gives a scale of 540 / 1080 = 0.5, which makes a mix-up of units and
    // pixels show. A test that wants one unit to equal one pixel asks for 1080 x 1920.
    explicit Screen(int width = 540, int height = 1170) {
        World.GetScreen() = {width, height};
        Root = &World.CreateObject("Canvas");
        Canvas = &Root->AddComponent<engine::Canvas>();
    }
    // Adds a rectangle under the given parent, or straight under the canvas when parent is null.
    // Sizes and positions are in reference units. Siblings stack in the order of these calls, the
    // latest on top.
    UIRect& Rect(const char* name, engine::SceneObject* parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                 glm::vec2 sizeDelta, glm::vec2 position = {0, 0}) {
        auto& o = World.CreateObject(name, parent ? parent : Root);
        auto& r = o.AddComponent<UIRect>();
        r.AnchorMin = anchorMin;
        r.AnchorMax = anchorMax;
        r.Pivot = pivot;
        // Added to the span between the anchors: anchors 0 to 1 across a parent 1080 wide with -40
        // here give 1040. With both anchors at the same point it is the size itself.
        r.SizeDelta = sizeDelta;
        r.SetAnchoredPosition(position);
        return r;
    }
    // Both anchors sit at the parent's bottom left corner, so centre is measured from there. On a
    // 1080 x 1920 screen it can be used unchanged as a pointer position in pixels.
    engine::UIButton& Button(const char* name, glm::vec2 centre, glm::vec2 size, engine::SceneObject* parent = nullptr) {
        auto& r = Rect(name, parent, {0, 0}, {0, 0}, {0.5f, 0.5f}, size, centre);
        // The image is what a hit test finds. The button takes its presses through the image on
        // the same object.
        r.GetObject().AddComponent<engine::UIImage>();
        return r.GetObject().AddComponent<engine::UIButton>();
    }
};

struct LayoutCase {
    const char* Name;
    int Width, Height;
    float Scale;
    glm::vec2 BadgeMin, BadgeMax;  // a 200 x 100 badge hung 20, 30 in from the top right
    // In reference units, unlike the badge corners above, which are in screen pixels.
    float BarWidth;                // a bar along the bottom, 40 narrower than the screen
};

class CanvasLayout : public ::testing::TestWithParam<LayoutCase> {};

// The badge's near corner lies 20, 30 units in and its far corner 220, 130 units in. At half scale
// that is 10, 15 and 110, 65 pixels from the top right.
TEST_P(CanvasLayout, AnchoredRectanglesKeepTheirPlaceOnEveryScreenShape) {
    const auto& c = GetParam();
    Screen screen(c.Width, c.Height);
    EXPECT_NEAR(screen.Canvas->ScaleFactor(), c.Scale, 1e-5f);
    auto& badge = screen.Rect("Badge", nullptr, {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -30});
    // The pivot is the middle of the bar's bottom edge, so its position stays at half the screen
    // width however far the bar stretches.
    auto& bar = screen.Rect("Bar", nullptr, {0, 0}, {1, 0}, {0.5f, 0}, {-40, 150}, {0, 10});
    // The bar starts (1080 - 1040) / 2 = 20 units from the left, and 8 more make 28. Half its
    // height of 150 over its base at 10 makes 85.
    auto& icon = screen.Rect("Icon", &bar.GetObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {50, 50}, {8, 0});

    auto bounds = badge.ScreenBounds();
    ExpectNear(bounds.Min, c.BadgeMin);
    ExpectNear(bounds.Max, c.BadgeMax);
    // Size() answers in reference units, so matching by width gives 1040 on both screen shapes.
    EXPECT_NEAR(bar.Size().x, c.BarWidth, 1e-3f);
    ExpectNear(bar.ScreenPosition(), {c.Width / 2.0f, 10 * c.Scale});
    ExpectNear(icon.ScreenPosition(), {28 * c.Scale, (10 + 75) * c.Scale});
}

// Both shapes are 1080 units wide, so only the height in units and the scale differ between the
// cases. The last argument names each case in the test output.
INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasLayout,
    ::testing::Values(
        // 540 x 1170: half scale, the canvas is 1080 x 2340 reference units.
        LayoutCase{"Tall", 540, 1170, 0.5f, {540 - 110, 1170 - 65}, {540 - 10, 1170 - 15}, 1040},
        // 1440 x 1920: a wide tablet, 4/3 scale, 1080 x 1440 units.
        LayoutCase{"Wide", 1440, 1920, 4.0f / 3.0f, {1440 - 220 * 4.0f / 3, 1920 - 130 * 4.0f / 3},
                   {1440 - 20 * 4.0f / 3, 1920 - 30 * 4.0f / 3}, 1040}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CanvasLayout, MatchingTheHeightScalesByTheHeight) {
    Screen screen(1440, 1920);
    // Set after the canvas was made, so the scale has to follow the field as it stands now. By
    // height it is 1920 / 1920 = 1, where by width it would be 1440 / 1080 = 4/3.
    screen.Canvas->MatchWidthOrHeight = 1.0f;
    EXPECT_NEAR(screen.Canvas->ScaleFactor(), 1.0f, 1e-5f);
    ExpectNear(screen.Canvas->Size(), {1440, 1920});
}

TEST(CanvasLayout, AMovedTransformBecomesTheAnchoredPositionAndSurvivesAResize) {
    Screen screen(540, 1170);
    auto& badge = screen.Rect("Badge", nullptr, {1, 1}, {1, 1}, {1, 1}, {200, 100}, {-20, -30});
    // A tween moves the badge by its transform, in screen pixels.
    badge.GetTransform().SetPosition({400, 1000, 0});
    ExpectNear(badge.ScreenPosition(), {400, 1000});
    // The offset from the top right anchor is -140, -170 pixels. Divided by the scale of 0.5 it
    // becomes -280, -340 units.
    ExpectNear(badge.AnchoredPosition(), {(400 - 540) * 2.0f, (1000 - 1170) * 2.0f});
    // The window grows: the badge stays the same distance from the top right.
    screen.World.GetScreen() = {1080, 2340};
    // The scale is now 1080 / 1080 = 1, so the kept offset of -280, -340 units is the same number
    // of pixels, and the badge lands at 800, 2000.
    ExpectNear(badge.ScreenPosition(), {1080 - 280, 2340 - 340});
}

TEST(CanvasLayout, AnObjectPlacedBeforeItsFirstLayoutKeepsItsPlace) {
    Screen screen(540, 1170);
    auto& o = screen.World.CreateObject("Flying", screen.Root);
    auto& rect = o.AddComponent<UIRect>();
    // Nothing has asked the rectangle for its layout yet. The first layout must take this position
    // over rather than put the object back at its default anchored place.
    o.GetTransform().SetPosition({100, 200, 0});
    ExpectNear(rect.ScreenPosition(), {100, 200});
}

TEST(CanvasLayout, SetSizeReachesTheSizeAskedForInsideAStretchedBand) {
    Screen screen(540, 1170);
    auto& bar = screen.Rect("Bar", nullptr, {0, 0}, {1, 0}, {0.5f, 0}, {-40, 150});
    bar.SetSize({500, 300});
    ExpectNear(bar.Size(), {500, 300});
    // The anchors already span the canvas width of 1080 units, so a width of 500 needs a delta of
    // -580. The anchors do not stretch the height, so no such correction applies there.
    EXPECT_NEAR(bar.SizeDelta.x, 500 - 1080, 1e-3f);
}

// The card of 100 x 50 doubles to 200 x 100, and a quarter turn about its centre makes it 100 wide
// and 200 tall around 500, 500.
TEST(CanvasLayout, ScaleAndRotationOfTheTransformTurnTheScreenCorners) {
    Screen screen(1080, 1920);
    auto& card = screen.Rect("Card", nullptr, {0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 50}, {500, 500});
    card.GetTransform().SetLocalScale({2, 2, 1});
    card.GetTransform().SetLocalEulerAngles({0, 0, 90});
    auto bounds = card.ScreenBounds();
    ExpectNear(bounds.Min, {450, 400});
    ExpectNear(bounds.Max, {550, 600});
    EXPECT_TRUE(card.ContainsScreenPoint({460, 590}));
    // This point lies inside the doubled card before it is turned, so a hit test that ignored the
    // rotation would wrongly accept it.
    EXPECT_FALSE(card.ContainsScreenPoint({590, 460}));
}

TEST(CanvasDraw, LaterSiblingsAreDrawnOnTopAndHiddenOnesNotAtAll) {
    Screen screen(1080, 1920);
    // Each picture is a texture of its own, so the Source pointer of a draw item tells which image
    // it came from.
    auto red = std::make_shared<engine::Texture>(engine::Image(2, 2), "red");
    auto blue = std::make_shared<engine::Texture>(engine::Image(2, 2), "blue");
    auto green = std::make_shared<engine::Texture>(engine::Image(2, 2), "green");
    auto& panel = screen.Rect("Panel", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    panel.GetObject().AddComponent<engine::UIImage>().Sprite = {red};
    auto& first = screen.Rect("First", &panel.GetObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    first.GetObject().AddComponent<engine::UIImage>().Sprite = {blue};
    auto& second = screen.Rect("Second", &panel.GetObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    second.GetObject().AddComponent<engine::UIImage>().Sprite = {green};
    auto& hidden = screen.Rect("Hidden", &panel.GetObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10});
    hidden.GetObject().AddComponent<engine::UIImage>();
    hidden.GetObject().SetActive(false);

    engine::DrawList list;
    // The projection maps one world unit to one screen pixel with the origin at the bottom left,
    // and its deep range keeps the canvas from being clipped by depth.
    list.Begin(glm::ortho(0.0f, 1080.0f, 0.0f, 1920.0f, -1e5f, 1e5f), 1080, 1920);
    engine::CanvasPainter::Collect(screen.World, list);
    // The inactive object adds no item. A wrong count ends the test here, before the indices below
    // could run past the end.
    ASSERT_EQ(list.Items().size(), 3u);
    EXPECT_EQ(list.Items()[0].Source, red.get());
    EXPECT_EQ(list.Items()[1].Source, blue.get());
    EXPECT_EQ(list.Items()[2].Source, green.get());
    // The panel fills the screen: its top left corner is the picture's (0, 0).
    const auto& v = list.Vertices()[3];
    EXPECT_NEAR(v.X, 0.0f, 1e-3f);
    // Vertices count Y down from the top, while layout counts it up from the bottom. Without the
    // flip this corner would be at 1920.
    EXPECT_NEAR(v.Y, 0.0f, 1e-3f);
}

TEST(CanvasDraw, ASlicedPictureKeepsItsBorderAndStretchesItsMiddle) {
    Screen screen(1080, 1920);  // one reference unit a pixel
    auto pill = std::make_shared<engine::Texture>(engine::Image(40, 20), "pill");
    auto& button = screen.Rect("Button", nullptr, {0, 0}, {0, 0}, {0, 0}, {200, 50}, {100, 100});
    auto& image = button.GetObject().AddComponent<engine::UIImage>();
    // The border takes 10 texels at the left and right and 5 at the top and bottom of a 40 x 20
    // picture.
    image.Sprite = {pill, {0, 0, 1, 1}, 100.0f, {10, 5, 10, 5}};
    image.Type = engine::UIImage::Kind::Sliced;
    engine::DrawList list;
    // Each call starts the list afresh, so the first four vertices are the bottom row of the grid
    // as the button now stands.
    auto expectColumns = [&](std::array<float, 4> expected) {
        list.Begin(glm::ortho(0.0f, 1080.0f, 0.0f, 1920.0f, -1e5f, 1e5f), 1080, 1920);
        engine::CanvasPainter::Collect(screen.World, list);
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(list.Vertices()[i].X, expected[i], 1e-3f) << i;
    };
    // The button runs from 100 to 300. Its side columns keep their 10 pixels and the middle takes
    // the remaining 180.
    expectColumns({100, 110, 290, 300});
    ASSERT_EQ(list.Items().size(), 1u);
    // The whole grid goes out as one item three columns wide, rather than as nine separate quads.
    EXPECT_EQ(list.Items()[0].Columns, 3);
    // The left border ends 10 texels into a picture 40 wide, and 10 / 40 = 0.25.
    EXPECT_FLOAT_EQ(list.Vertices()[1].U, 0.25f);
    // Four vertices make a row, so index 4 opens the second. V runs down the picture, which puts
    // its bottom edge at 1 and the inner line at 0.75.
    EXPECT_FLOAT_EQ(list.Vertices()[4].V, 1.0f - 5.0f / 20.0f) << "the second row starts above the bottom edge";
    // The two borders want 20 pixels but have 15. Each shrinks to 7.5 and the middle column is
    // left with no width, so the columns never cross.
    button.SetSize({15, 50});
    expectColumns({100, 107.5f, 107.5f, 115});  // too narrow: the edges share it
}

TEST(CanvasDraw, TextIsDrawnAtTheScreensPixelSizeAndRenderedOnlyWhenItChanges) {
    if (!engine::Font::Available()) GTEST_SKIP() << "no DejaVu font here";
    Screen screen(540, 1170);  // half scale
    // At half scale the label is 300 pixels wide, which is the width the long line below has to
    // wrap within.
    auto& label = screen.Rect("Label", nullptr, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {600, 200});
    auto& text = label.GetObject().AddComponent<engine::UIText>();
    text.Text = "LEVEL 12";
    text.FontSize = 80;
    engine::DrawList list;
    // Paints one frame and returns the picture of the first item, or null when nothing was drawn.
    auto draw = [&]() -> engine::Texture* {
        list.Begin(glm::ortho(0.0f, 540.0f, 0.0f, 1170.0f, -1e5f, 1e5f), 540, 1170);
        engine::CanvasPainter::Collect(screen.World, list);
        return list.Items().empty() ? nullptr : list.Items()[0].Source;
    };
    engine::Texture* picture = draw();
    ASSERT_NE(picture, nullptr);
    int w = 0, h = 0;
    engine::Font::Measure("LEVEL 12", 40, engine::Font::Face::SansBold, w, h);
    EXPECT_EQ(picture->Width(), w) << "rendered at 80 units x 0.5 = 40 pixels";
    EXPECT_EQ(picture->Height(), h);
    // Drawn one texel to one pixel, on whole pixels.
    const auto& v = list.Vertices();
    // The quad is as wide in pixels as the texture is in texels, so the letters are not resampled.
    EXPECT_NEAR(v[1].X - v[0].X, static_cast<float>(w), 1e-3f);
    EXPECT_EQ(v[3].X, std::round(v[3].X));
    EXPECT_EQ(v[3].Y, std::round(v[3].Y));

    // The version changes when the picture is rendered again, so an equal number after a second
    // draw shows that unchanged text was reused. The old pointer is read again after the text
    // changes, so the label has to render into the same texture object.
    uint64_t version = picture->Version();
    draw();
    EXPECT_EQ(picture->Version(), version);
    text.Text = "LEVEL 13";
    draw();
    EXPECT_NE(picture->Version(), version);
    text.Text = "A long line that cannot fit in three hundred pixels";
    EXPECT_GT(draw()->Height(), 2 * h) << "wrapped into several lines";

    text.Shadow = {0, 0, 0, 0.5f};
    draw();
    ASSERT_EQ(list.Items().size(), 2u) << "the shadow goes first, behind the text";
    // A shadow alpha of 0.5 is 127.5 out of 255 and rounds up to 128.
    EXPECT_EQ(list.Vertices()[0].Tint.A, 128);
    // Vertices 0 to 3 belong to the shadow and 4 to 7 to the text, so this compares the same
    // corner of both: the shadow lies to the right.
    EXPECT_GT(list.Vertices()[0].X, list.Vertices()[4].X);
    text.Color.A = 0.0f;  // fading the label fades its shadow with it
    draw();
    EXPECT_EQ(list.Vertices()[0].Tint.A, 0);
}

// Drives the canvas input as the window does: events in, one frame, events looked at.
struct Pointer {
    explicit Pointer(engine::World& world) : World(world) {}
    engine::World& World;
    // The events of the last frame, copied with their Consumed marks so that they outlast
    // EndFrame.
    std::vector<engine::PointerEvent> Seen;

    // The order matters: the tick lets the canvas mark events as consumed, the copy takes those
    // marks, and EndFrame closes the frame. Copying before the tick would show events the canvas
    // had not looked at yet.
    void Frame() {
        engine::CanvasInput::Of(World).Tick(World, 1.0f / 60);
        Seen = World.GetInput().Events();
        World.GetInput().EndFrame();
    }
    void Press(glm::vec2 at) {
        World.GetInput().PressPointer(at);
        Frame();
    }
    void Move(glm::vec2 at) {
        World.GetInput().MovePointer(at);
        Frame();
    }
    void Release(glm::vec2 at) {
        World.GetInput().ReleasePointer(at);
        Frame();
    }
    // False also when the last frame had no events at all.
    bool LastConsumed() const { return !Seen.empty() && Seen.back().Consumed; }
};

struct Clicks : engine::Trackable {
    int Count = 0;
    void Clicked() { ++Count; }
};

struct ClickCase {
    const char* Name;
    glm::vec2 Press, Release;
    int Clicks;
    // Whether the canvas kept the event for itself. An event it leaves unconsumed is free for the
    // world behind the interface.
    bool PressConsumed, ReleaseConsumed;
};

class CanvasButton : public ::testing::TestWithParam<ClickCase> {};

// The button covers 340 to 740 across and 240 to 360 up, which decides which points of the cases
// are on it.
TEST_P(CanvasButton, AClickIsAPressAndAReleaseOnTheSameButton) {
    const auto& c = GetParam();
    Screen screen(1080, 1920);
    auto& button = screen.Button("Play", {540, 300}, {400, 120});
    Clicks clicks;
    button.OnClick.AddListener(&clicks, &Clicks::Clicked);
    Pointer pointer(screen.World);
    pointer.Press(c.Press);
    EXPECT_EQ(pointer.LastConsumed(), c.PressConsumed);
    // A drag passes through the halfway point. From 540, 300 to 540, 900 that is 540, 600, already
    // off the button.
    pointer.Move((c.Press + c.Release) * 0.5f);
    pointer.Release(c.Release);
    // The release follows its press: one that began on the button is consumed even when let go
    // outside, and one that began in the world is not consumed even over the button.
    EXPECT_EQ(pointer.LastConsumed(), c.ReleaseConsumed);
    EXPECT_EQ(clicks.Count, c.Clicks);
    EXPECT_FALSE(button.IsPressed());
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, CanvasButton,
    ::testing::Values(ClickCase{"Tap", {540, 300}, {545, 310}, 1, true, true},
                      ClickCase{"DraggedOff", {540, 300}, {540, 900}, 0, true, true},
                      ClickCase{"WorldPressReleasedOnButton", {540, 900}, {540, 300}, 0, false, false},
                      ClickCase{"Elsewhere", {100, 1500}, {100, 1500}, 0, false, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(CanvasButton, LooksPressedOnlyWhileHeldOverIt) {
    Screen screen(1080, 1920);
    auto& button = screen.Button("Play", {540, 300}, {400, 120});
    Pointer pointer(screen.World);
    pointer.Press({540, 300});
    EXPECT_TRUE(button.IsPressed());
    // Off the button, whose top edge is at 360. It stops looking pressed but is still held, so
    // coming back over it presses it again without a new press event.
    pointer.Move({540, 800});
    EXPECT_FALSE(button.IsPressed());
    pointer.Move({600, 320});
    EXPECT_TRUE(button.IsPressed());
    pointer.Release({600, 320});
    EXPECT_FALSE(button.IsPressed());
}

TEST(CanvasButton, TheTopmostTargetTakesThePointer) {
    Screen screen(1080, 1920);
    auto& below = screen.Button("Below", {540, 300}, {400, 120});
    // Made later, so it lies on top. It covers 490 to 590 by 250 to 350, wholly inside the button
    // below.
    auto& above = screen.Button("Above", {540, 300}, {100, 100});
    Clicks belowClicks, aboveClicks;
    below.OnClick.AddListener(&belowClicks, &Clicks::Clicked);
    above.OnClick.AddListener(&aboveClicks, &Clicks::Clicked);
    Pointer pointer(screen.World);
    pointer.Press({540, 300});
    pointer.Release({540, 300});
    EXPECT_EQ(aboveClicks.Count, 1);
    EXPECT_EQ(belowClicks.Count, 0);

    // A picture that is no raycast target lets the pointer through.
    above.GetObject().GetComponent<engine::UIImage>()->RaycastTarget = false;
    pointer.Press({540, 300});
    pointer.Release({540, 300});
    EXPECT_EQ(belowClicks.Count, 1);

    // A plain panel over the button blocks it, and the world.
    auto& blocker = screen.Rect("Blocker", nullptr, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    // An image coloured Clear takes the pointer all the same, so a see-through panel can shut off
    // what lies under it.
    blocker.GetObject().AddComponent<engine::UIImage>().Color = engine::Color::Clear();
    pointer.Press({540, 300});
    EXPECT_TRUE(pointer.LastConsumed());
    pointer.Release({540, 300});
    EXPECT_EQ(belowClicks.Count, 1);
}

TEST(CanvasButton, ACanvasOfHigherSortOrderIsHitFirst) {
    Screen low(1080, 1920);
    auto& lowButton = low.Button("Low", {540, 300}, {400, 120});
    // A second canvas in the same world, made without a parent. Its order is compared with the
    // first canvas, whose default has to lie between the 5 and the -1 tried here.
    auto& topObject = low.World.CreateObject("Overlay");
    auto& top = topObject.AddComponent<engine::Canvas>();
    top.SortOrder = 5;
    auto& topRect = low.Rect("Dialog", &topObject, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
    topRect.GetObject().AddComponent<engine::UIImage>();
    // The hit test returns the image that was hit, not the button or the canvas it belongs to.
    EXPECT_EQ(engine::CanvasInput::HitTest(low.World, {540, 300}), topRect.GetObject().GetComponent<engine::UIImage>());
    // Takes effect at the next hit test, with no rebuilding of either canvas.
    top.SortOrder = -1;
    EXPECT_EQ(engine::CanvasInput::HitTest(low.World, {540, 300}), lowButton.GetObject().GetComponent<engine::UIImage>());
}

TEST(CanvasButton, ANonInteractableOrHiddenButtonDoesNotClick) {
    Screen screen(1080, 1920);
    auto& button = screen.Button("Buy", {540, 300}, {400, 120});
    Clicks clicks;
    button.OnClick.AddListener(&clicks, &Clicks::Clicked);
    Pointer pointer(screen.World);
    button.Interactable = false;
    pointer.Press({540, 300});
    EXPECT_TRUE(pointer.LastConsumed()) << "it still stands in the way";
    pointer.Release({540, 300});
    EXPECT_EQ(clicks.Count, 0);

    button.Interactable = true;
    pointer.Press({540, 300});
    // The release now finds no button under it. It is still consumed, because the press it ends
    // was taken by the canvas.
    button.GetObject().SetActive(false);  // its panel closed while held
    pointer.Release({540, 300});
    EXPECT_EQ(clicks.Count, 0);
    EXPECT_TRUE(pointer.LastConsumed());
}

TEST(CanvasButton, AButtonDestroyedByItsOwnClickIsHarmless) {
    Screen screen(1080, 1920);
    auto& button = screen.Button("Close", {540, 300}, {400, 120});
    struct Closer : engine::Trackable {
        engine::World* World;
        engine::SceneObject* Panel;
        // Runs inside the button's own OnClick, while the canvas is still handling the release, so
        // neither may use the button afterwards.
        void Close() { World->Destroy(*Panel); }
    } closer;
    closer.World = &screen.World;
    closer.Panel = &button.GetObject();
    button.OnClick.AddListener(&closer, &Closer::Close);
    Pointer pointer(screen.World);
    pointer.Press({540, 300});
    pointer.Release({540, 300});
    pointer.Press({540, 300});
    // The destroyed button is no longer hit, although the world has not been stepped since the
    // click.
    EXPECT_FALSE(pointer.LastConsumed());
    // A full step after the destruction has to run through as well, with nothing still reaching
    // for the button.
    screen.World.Step(1.0f / 60);
}

}  // namespace
