// One headless frame of a dealt table: 100 card-sized objects, each with a box collider and a
// running tween.
#include <benchmark/benchmark.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"

namespace {

constexpr int CardCount = 100;
constexpr float Frame = 1.0f / 60;

void BM_HeadlessFrame(benchmark::State& state) {
    engine::World world;
    engine::Tweens::Manager();
    for (int i = 0; i < CardCount; ++i) {
        auto& card = world.CreateObject("Card" + std::to_string(i));
        glm::vec3 rest{static_cast<float>(i % 10) * 1.5f - 7.0f, static_cast<float>(i / 10) * 2.0f - 9.0f, i * -0.3f};
        card.GetTransform().SetPosition(rest);
        card.AddComponent<engine::BoxCollider>(glm::vec3(0.0f), glm::vec3(1.4f, 2.0f, 0.05f));
        // Endless, so every measured frame plays all of them.
        engine::Tweens::Move(card.GetTransform(), rest + glm::vec3(0.0f, 0.0f, -1.0f), 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Step(Frame);  // start callbacks and first values out of the way
    for (auto _ : state) world.Step(Frame);
    state.counters["objects"] = static_cast<double>(world.ObjectCount());
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
