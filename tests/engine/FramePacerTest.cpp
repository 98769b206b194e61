/*
 * Draws a crowded scene for many frames and checks that the resident memory of the process stays
 * nearly level. The first frames pay for one-time work, then a reading is taken, and the growth
 * over a longer run is held under a limit.
 */
#include <gtest/gtest.h>

#include <memory>

#include "bench/ResidentMemory.h"
#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace {

constexpr int Width = 540;
constexpr int Height = 1170;

// A phone-sized off-screen window shows frame after frame of a busy table: what the frames
// take is given back as they are drawn, rather than piling up while nothing waits for them.
TEST(FramePacer, FramesShownOffScreenDoNotPileUpInMemory) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address checker keeps freed memory back, so resident memory says nothing here";
#endif
    auto window = engine::Window::Open("pacer test", std::nullopt, {Width, Height}, true);
    // With no window the renderer stays null too, so one check below covers both failures.
    std::unique_ptr<engine::Renderer> renderer = window ? engine::Renderer::Create(window->Handle(), false) : nullptr;
    if (!renderer || renderer->DriverName() == "software") GTEST_SKIP() << "no OpenGL renderer can be made here";
    engine::World world;
    world.GetScreen() = {Width, Height};
    auto& eye = world.CreateObject("Camera");
    eye.GetTransform().SetPosition({0, 0, -60});
    eye.AddComponent<engine::Camera>().OrthographicSize = 10.0f;
    auto felt = std::make_shared<engine::Texture>(engine::Image(64, 64, {40, 120, 60, 255}));
    for (int i = 0; i < 120; ++i) {
        auto& o = world.CreateObject("Card");
        // Eight rows of 15 cards, spaced closer than a card's size so that they overlap, each
        // 0.001 nearer the camera's side than the one before.
        o.GetTransform().SetPosition({(i % 15) * 0.6f - 4.5f, (i / 15) * 0.9f - 9.0f, -0.001f * i});
        auto& quad = o.AddComponent<engine::QuadRenderer>();
        quad.Width = 1.8f;
        quad.Height = 2.5f;
        quad.GetMaterial().MainTexture = felt;
        quad.GetMaterial().Tint = {1, 1, 1, 0.8f};
    }
    const auto show = [&](int frames) {
        for (int f = 0; f < frames; ++f) {
            renderer->DrawFrame(world);
            renderer->Present();
        }
    };
    show(20);  // shaders compiled, textures uploaded
    const long settled = ResidentKilobytes();
    show(150);
    // The limit is 6144 kilobytes, about 41 a frame, so a steady leak fails while small one-off
    // growth passes.
    EXPECT_LT(ResidentKilobytes() - settled, 6 * 1024) << "kilobytes gained over 150 frames";
}

}  // namespace
