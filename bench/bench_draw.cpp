// One frame of the card table: 100 turned, textured card quads at 540 x 1170 through SDL's
// OpenGL ES 2 renderer (Mesa's CPU rasterizer when run off-screen), read back included.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Renderer.h"

namespace {

// Inks a border 6 pixels wide and a slanted pattern of 16 pixel squares over a light ground. The
// pixel (40, 50) lies in square 2, 3, whose sum 5 divides by 5, so it is inked; (40, 40) gives 4
// and stays light.
engine::TexturePtr CardFace(engine::Color32 ink) {
    engine::Image face(128, 180, {250, 246, 236, 255});
    for (int y = 0; y < face.Height(); ++y)
        for (int x = 0; x < face.Width(); ++x)
            if (x < 6 || y < 6 || x >= face.Width() - 6 || y >= face.Height() - 6 || (x / 16 + y / 16) % 5 == 0)
                face.At(x, y) = ink;
    return std::make_shared<engine::Texture>(std::move(face), "card");
}

// Members are destroyed in reverse order: the world with its cards first, then the renderer, then
// the window it was made from. Renderer stays null when either cannot be made, so each benchmark
// tests it before drawing.
struct Table {
    std::unique_ptr<engine::Window> Window;
    std::unique_ptr<engine::Renderer> Renderer;
    engine::World World;

    Table() {
        // SDL reads the driver when its video starts, so this comes before the window; the 0
        // leaves a driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::Log::SetEcho(false);
        Window = engine::Window::Open("bench", std::nullopt, {540, 1170}, true);
        if (Window) Renderer = engine::Renderer::Create(Window->Handle(), false);
        World.GetScreen() = {540, 1170};
        auto& eye = World.CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -60});
        eye.AddComponent<engine::Camera>().OrthographicSize = 10.821256f / (540.0f / 1170.0f);
        // The fixed seed lays out the same table for each benchmark.
        engine::Random::Seed(7);
        auto front = CardFace({200, 60, 40, 255}), back = CardFace({40, 70, 160, 255});
        for (int i = 0; i < 100; ++i) {
            auto& card = World.CreateObject("Card");
            // i % 8 spreads the cards over eight depths from 0 to -2.1, the last nearest to the
            // camera at -60.
            card.GetTransform().SetPosition(
                {engine::Random::Range(-9.0f, 9.0f), engine::Random::Range(-18.0f, 18.0f), -0.3f * static_cast<float>(i % 8)});
            // Every fourth card, 25 of the 100, is turned half round.
            card.GetTransform().SetEulerAngles({0, i % 4 == 0 ? 180.0f : 0.0f, engine::Random::Range(-25.0f, 25.0f)});
            auto& quad = card.AddComponent<engine::QuadRenderer>();
            quad.Width = 2.8f;
            quad.Height = 3.9f;
            quad.GetMaterial().MainTexture = front;
            quad.BackTexture = back;
        }
    }
};

void DrawOneFrameWithReadBack(benchmark::State& state) {
    Table table;
    if (!table.Renderer) {
        state.SkipWithError("no renderer can be made here");
        return;
    }
    state.SetLabel(table.Renderer->DriverName());
    for (auto _ : state) {
        table.Renderer->DrawFrame(table.World);
        // Read before Present, since SDL leaves the back buffer undefined once it is shown.
        engine::Image frame = table.Renderer->ReadFrame();
        benchmark::DoNotOptimize(frame.Data());
        table.Renderer->Present();
    }
}
BENCHMARK(DrawOneFrameWithReadBack)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The parts on their own: drawing and showing without reading back, and the read-back alone.
void DrawOneFrame(benchmark::State& state) {
    Table table;
    if (!table.Renderer) {
        state.SkipWithError("no renderer can be made here");
        return;
    }
    for (auto _ : state) {
        table.Renderer->DrawFrame(table.World);
        table.Renderer->Present();
    }
}
BENCHMARK(DrawOneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void ReadBackOneFrame(benchmark::State& state) {
    Table table;
    if (!table.Renderer) {
        state.SkipWithError("no renderer can be made here");
        return;
    }
    // Drawn once, off the clock, and never presented here, so each pass reads the same frame.
    table.Renderer->DrawFrame(table.World);
    for (auto _ : state) {
        engine::Image frame = table.Renderer->ReadFrame();
        benchmark::DoNotOptimize(frame.Data());
    }
}
BENCHMARK(ReadBackOneFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
