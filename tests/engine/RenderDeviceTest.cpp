/*
 * Draws small scenes with a real renderer and checks chosen pixels of the result. Tests build a
 * world with the fixture's helpers, draw a frame or one camera, read the pixels back and compare
 * them with colours worked out by hand. They cover depth order, blending, perspective,
 * screenshots, drawing into a target, and textures that change or outlive their renderer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "PlatformTempFolder.h"
#include "RenderDevice.h"
#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/PngFile.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIRect.h"

namespace {

TEST_F(RenderDevice, AFrameShowsTheClearColourTheQuadsNearestOnTopAndTheCanvasOverAll) {
    TableCamera({10, 20, 30, 255});
    // The near quad is made first, so drawing in order of creation would wrongly put red on top.
    Quad({0, 0, -0.9f}, 2.0f, {0, 0, 1, 1});   // near, small: blue
    Quad({0, 0, -0.3f}, 4.0f, {1, 0, 0, 1});   // far, large: red
    auto& canvasObject = World.CreateObject("Canvas");
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    // Equal to the window's size, so the panel's 20 by 20 units are 20 by 20 pixels.
    canvas.ReferenceResolution = {Width, Height};
    auto& panel = World.CreateObject("Panel", &canvasObject);
    auto& rect = panel.AddComponent<engine::UIRect>();
    rect.AnchorMin = rect.AnchorMax = rect.Pivot = {0, 1};  // top left corner
    rect.SizeDelta = {20, 20};
    panel.AddComponent<engine::UIImage>().Color = {1, 1, 1, 0.5f};  // half white over the clear colour

    _renderer->DrawFrame(World);
    engine::Image frame = _renderer->ReadFrame();
    ASSERT_EQ(frame.Width(), Width);
    ExpectPixel(frame, Width / 2, Height / 2, {0, 0, 255, 255});
    // 35 pixels are 1.5 units: past the blue quad's edge at 1 and inside the red one's at 2.
    ExpectPixel(frame, Width / 2 + 35, Height / 2, {255, 0, 0, 255});  // 1.5 units out: only the red one
    ExpectPixel(frame, Width - 2, Height - 2, {10, 20, 30, 255});
    // Half of 255 plus half of 10 is 132.5; green and blue follow in the same way.
    ExpectPixel(frame, 5, 5, {133, 138, 143, 255}, 3);  // straight alpha: half of each
    _renderer->Present();
}

TEST_F(RenderDevice, AnOpaqueColourCoversWhatLiesUnderItAndAThinOneBlendsOverIt) {
    TableCamera({0, 0, 0, 255});
    Quad({0, 0, -0.1f}, 8.0f, {0, 0, 1, 1});     // far, large: blue
    Quad({-2, 0, -0.5f}, 2.0f, {1, 0, 0, 1});    // near, opaque: red
    Quad({2, 0, -0.5f}, 2.0f, {1, 0, 0, 0.5f});  // near, half: red over blue
    _renderer->DrawFrame(World);
    engine::Image frame = _renderer->ReadFrame();
    // Whole number division gives 23, so two units are 46 pixels, close to the middle of each red
    // quad and still inside the window.
    const int unit = Height / 10;  // the camera shows 10 units from top to bottom
    ExpectPixel(frame, Width / 2 - 2 * unit, Height / 2, {255, 0, 0, 255});
    ExpectPixel(frame, Width / 2 + 2 * unit, Height / 2, {128, 0, 128, 255}, 3);
    // The red quads begin one unit from the middle, so the blue one shows between them.
    ExpectPixel(frame, Width / 2, Height / 2, {0, 0, 255, 255});
}

TEST_F(RenderDevice, ASurfaceInPerspectiveIsDrawnWhole) {
    auto& camera = TableCamera({0, 0, 0, 255});
    camera.Orthographic = false;
    // A floor from below the eye to far away: its far edge is seen 49 pixels above the middle.
    auto& floor = Quad({0, 0, 0}, 100.0f, {1, 0.5f, 0, 1});
    floor.GetTransform().SetEulerAngles({60, 0, 0});
    _renderer->DrawFrame(World);
    engine::Image frame = _renderer->ReadFrame();
    // The far edge lies near row 117 - 49 = 68, so row 75 is still floor and row 60 below is clear
    // colour.
    for (int y : {75, Height / 2, Height - 5}) ExpectPixel(frame, Width / 2, y, {255, 128, 0, 255});
    ExpectPixel(frame, Width / 2, 60, {0, 0, 0, 255});
}

TEST_F(RenderDevice, AScreenshotIsAPngOfTheFrame) {
    PlatformTempFolder folder;
    TableCamera({200, 100, 50, 255});
    Quad({0, 0, 0}, 2.0f, {0, 1, 0, 1});
    _renderer->DrawFrame(World);
    std::string path = folder / "shot.png";
    ASSERT_TRUE(_renderer->SaveScreenshot(path));
    engine::Image png = engine::PngFile::Load(path);
    ASSERT_EQ(png.Width(), Width);
    ASSERT_EQ(png.Height(), Height);
    ExpectPixel(png, Width / 2, Height / 2, {0, 255, 0, 255});
    ExpectPixel(png, 1, 1, {200, 100, 50, 255});
    // The folder "missing" was not made, so the file can't be written and the call has to report
    // it.
    EXPECT_FALSE(_renderer->SaveScreenshot(folder / "missing/shot.png"));
}

TEST_F(RenderDevice, ACameraDrawsIntoARenderTargetThatReadsBackAndShowsAsASprite) {
    auto& camera = TableCamera({0, 0, 0, 255});
    // Ten units now fill 32 rows, 3.2 pixels each. The upper quad reaches from y 3 to 5, which is
    // rows 0 to 6.
    auto target = std::make_shared<engine::RenderTarget>(64, 32);
    EXPECT_TRUE(target->ReadBack().Empty()) << "nothing drawn yet";
    camera.TargetTexture = target;
    Quad({0, 0, 0}, 4.0f, {1, 1, 0, 1});
    Quad({0, 4, 0}, 2.0f, {0, 1, 1, 1});  // above it: near the top of the picture
    _renderer->RenderCamera(camera);
    engine::Image picture = target->ReadBack();
    ASSERT_EQ(picture.Width(), 64);
    ASSERT_EQ(picture.Height(), 32);
    ExpectPixel(picture, 32, 16, {255, 255, 0, 255});
    ExpectPixel(picture, 32, 3, {0, 255, 255, 255});
    // The mirror image of the row above: finding the clear colour here shows that the picture
    // isn't upside down.
    ExpectPixel(picture, 32, 29, {0, 0, 0, 255});
    ExpectPixel(picture, 1, 1, {0, 0, 0, 255});

    // The picture on a sprite seen by a second camera that draws to the screen.
    camera.GetObject().SetActive(false);
    TableCamera({0, 0, 90, 255});
    for (auto* quad : World.FindObjectsOfType<engine::QuadRenderer>()) quad->GetObject().SetActive(false);
    auto& o = World.CreateObject("Picture");
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.Sprite = {target->AsTexture(), {0, 0, 1, 1}, 10.0f};  // 6.4 x 3.2 units
    _renderer->DrawFrame(World);
    engine::Image frame = _renderer->ReadFrame();
    ExpectPixel(frame, Width / 2, Height / 2, {255, 255, 0, 255});
    // One picture pixel is 2.34 window pixels here, so 32 up from the middle is about row 2 of the
    // picture, inside the upper quad.
    ExpectPixel(frame, Width / 2, Height / 2 - 32, {0, 255, 255, 255});  // the picture stands upright
    ExpectPixel(frame, 2, 2, {0, 0, 90, 255});
}

TEST_F(RenderDevice, ChangedPixelsAreUploadedAgain) {
    TableCamera({0, 0, 0, 255});
    auto texture = std::make_shared<engine::Texture>(engine::Image(4, 4, {255, 0, 0, 255}));
    Quad({0, 0, 0}, 4.0f, engine::Color::White()).GetMaterial().MainTexture = texture;
    // This first frame puts the red pixels on the device, so the second has to notice the change
    // and not reuse them.
    _renderer->DrawFrame(World);
    ExpectPixel(_renderer->ReadFrame(), Width / 2, Height / 2, {255, 0, 0, 255});
    texture->SetPixels(engine::Image(4, 4, {0, 0, 255, 255}));
    _renderer->DrawFrame(World);
    ExpectPixel(_renderer->ReadFrame(), Width / 2, Height / 2, {0, 0, 255, 255});
}

TEST_F(RenderDevice, ATextureOutlivingItsRendererIsUploadedAfreshByTheNext) {
    TableCamera({0, 0, 0, 255});
    auto texture = std::make_shared<engine::Texture>(engine::Image(4, 4, {0, 255, 0, 255}));
    Quad({0, 0, 0}, 4.0f, engine::Color::White()).GetMaterial().MainTexture = texture;
    _renderer.reset();  // a window has one renderer at a time
    {
        auto first = engine::Renderer::Create(_window->Handle(), false);
        ASSERT_NE(first, nullptr);
        first->DrawFrame(World);
    }
    // Puts the shared renderer back for later tests; if this fails, SetUp skips them.
    _renderer = engine::Renderer::Create(_window->Handle(), false);
    ASSERT_NE(_renderer, nullptr);
    _renderer->DrawFrame(World);
    ExpectPixel(_renderer->ReadFrame(), Width / 2, Height / 2, {0, 255, 0, 255});
}

}  // namespace
