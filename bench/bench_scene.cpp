// Frame cost as the scene grows: N objects in groups of ten under a parent each, one in ten
// with a running routine and one in ten with a running tween, each with a small textured quad.
// Headless, the frame ticks routines and tweens; drawn (off-screen, SDL's OpenGL ES 2
// renderer) it also walks the renderables and projects every quad. The "per object" counter
// is the frame's time divided by N: a scene that scales keeps it flat from 100 to 10,000.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/app/Window.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/QuadRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr float Frame = 1.0f / 60;

struct Wobble : engine::Component {
    engine::Routine Run() {
        for (int frame = 0;; ++frame) {
            GetTransform().SetLocalEulerAngles({0.0f, 0.0f, static_cast<float>(frame % 360)});
            co_await engine::NextFrame{};
        }
    }
};

struct Scene {
    std::unique_ptr<engine::Window> Window;
    std::unique_ptr<engine::Renderer> Renderer;
    engine::World World;

    Scene(int objects, bool drawn) {
        engine::Log::SetEcho(false);
        if (drawn) {
            setenv("SDL_VIDEODRIVER", "offscreen", 0);
            Window = engine::Window::Open("bench", std::nullopt, {540, 1170}, true);
            if (Window) Renderer = engine::Renderer::Create(Window->Handle(), false);
        }
        World.GetScreen() = {540, 1170};
        auto& eye = World.CreateObject("Camera");
        eye.GetTransform().SetPosition({0, 0, -60});
        eye.AddComponent<engine::Camera>().OrthographicSize = 24.0f;
        engine::Image pixels(8, 8, {200, 60, 40, 255});
        auto texture = std::make_shared<engine::Texture>(std::move(pixels), "dot");
        engine::Tweens::Manager();
        engine::SceneObject* group = nullptr;
        for (int i = 0; i < objects; ++i) {
            if (i % 10 == 0) {
                group = &World.CreateObject("Group");
                group->GetTransform().SetPosition({static_cast<float>((i / 10) % 100) * 0.2f - 10.0f,
                                                   static_cast<float>(i / 1000) * 2.0f - 10.0f, 0.0f});
            }
            auto& o = World.CreateObject("Object" + std::to_string(i), group);
            o.GetTransform().SetLocalPosition({0.0f, static_cast<float>(i % 10) * 0.2f, -0.01f * static_cast<float>(i % 10)});
            auto& quad = o.AddComponent<engine::QuadRenderer>();
            quad.Width = quad.Height = 0.15f;
            quad.GetMaterial().MainTexture = texture;
            if (i % 10 == 3) o.AddComponent<Wobble>().StartRoutine(o.GetComponent<Wobble>()->Run());
            if (i % 10 == 7)
                engine::Tweens::LocalMove(o.GetTransform(), o.GetTransform().LocalPosition() + glm::vec3(0.1f, 0.0f, 0.0f), 0.5f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
        }
        World.Step(Frame);  // start callbacks and first values out of the way
    }
};

void Report(benchmark::State& state, int objects) {
    state.counters["per object"] = benchmark::Counter(static_cast<double>(objects),
                                                      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void HeadlessSceneFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Scene scene(objects, false);
    for (auto _ : state) scene.World.Step(Frame);
    Report(state, objects);
}
BENCHMARK(HeadlessSceneFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

void DrawnSceneFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Scene scene(objects, true);
    if (!scene.Renderer) {
        state.SkipWithError("no renderer can be made here");
        return;
    }
    for (auto _ : state) {
        scene.World.Step(Frame);
        scene.Renderer->DrawFrame(scene.World);
        scene.Renderer->Present();
    }
    Report(state, objects);
}
BENCHMARK(DrawnSceneFrame)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
