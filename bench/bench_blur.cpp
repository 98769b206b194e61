/*
 * Times engine::Blur::Gaussian on a 540 x 1170 noise picture, once for each of the arguments 10, 3
 * and 1.
 */
#include <benchmark/benchmark.h>

#include "engine/platform/Blur.h"
#include "engine/platform/Random.h"

namespace {

// The room picture behind the table: a full phone screen blurred once per level start.
void BM_BlurRoomPicture(benchmark::State& state) {
    // A fixed seed gives the same noise in each run.
    engine::Random::Seed(1);
    engine::Image source(540, 1170);
    for (int y = 0; y < source.Height(); ++y)
        for (int x = 0; x < source.Width(); ++x)
            source.At(x, y) = {static_cast<uint8_t>(engine::Random::Range(0, 256)), static_cast<uint8_t>(x),
                               static_cast<uint8_t>(y), 255};
    for (auto _ : state) {
        state.PauseTiming();
        // Gaussian changes the picture in place, so each pass needs a fresh copy, made off the
        // clock.
        engine::Image picture = source;
        state.ResumeTiming();
        engine::Blur::Gaussian(picture, static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(picture.Data());
    }
}
BENCHMARK(BM_BlurRoomPicture)->Arg(10)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
