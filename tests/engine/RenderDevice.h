/*
 * Gives rendering tests a small window and renderer made once for the suite, and a fresh world for
 * each test. SetUp skips a test when there is no renderer, so test bodies can use it without
 * checking. Helpers add a camera and coloured quads, and compare single pixels of the picture read
 * back.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Renderer.h"

// An off-screen window and renderer shared by the suite; skipped where none can be made.
class RenderDevice : public ::testing::Test {
protected:
    static constexpr int Width = 108;
    static constexpr int Height = 234;

    static void SetUpTestSuite() {
        _window = engine::Window::Open("render test", std::nullopt, {Width, Height}, true);
        if (_window) _renderer = engine::Renderer::Create(_window->Handle(), false);
    }
    // The renderer was made on the window's handle, so it has to go first.
    static void TearDownTestSuite() {
        _renderer.reset();
        _window.reset();
    }
    void SetUp() override {
        if (!_renderer) GTEST_SKIP() << "no OpenGL renderer can be made here";
        World.GetScreen() = {Width, Height};
    }

    // Shows 10 units over the height of 234, so one unit is 23.4 pixels in the window.
    engine::Camera& TableCamera(engine::Color32 clear) {
        auto& eye = World.CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -60});
        auto& camera = eye.AddComponent<engine::Camera>();
        camera.OrthographicSize = 5.0f;
        camera.ClearColor = clear;
        return camera;
    }
    engine::QuadRenderer& Quad(glm::vec3 at, float size, engine::Color tint) {
        auto& o = World.CreateObject("Quad");
        o.GetTransform().SetPosition(at);
        auto& quad = o.AddComponent<engine::QuadRenderer>();
        quad.Width = quad.Height = size;
        quad.GetMaterial().Tint = tint;
        return quad;
    }
    static void ExpectPixel(const engine::Image& image, int x, int y, engine::Color32 expected, int tolerance = 2) {
        // This leaves the helper, not the calling test, and keeps At from being used on an empty
        // picture.
        ASSERT_FALSE(image.Empty());
        const engine::Color32& p = image.At(x, y);
        EXPECT_NEAR(p.R, expected.R, tolerance) << "at " << x << ", " << y;
        EXPECT_NEAR(p.G, expected.G, tolerance) << "at " << x << ", " << y;
        EXPECT_NEAR(p.B, expected.B, tolerance) << "at " << x << ", " << y;
    }

    engine::World World;
    static inline std::unique_ptr<engine::Window> _window;
    static inline std::unique_ptr<engine::Renderer> _renderer;
};
