#include <benchmark/benchmark.h>

#include "content/faces/CardFaceSet.h"
#include "content/faces/FaceSheet.h"

namespace {

// Every picture of one face set at the game's resolution, as the first level start draws them.
void BM_DrawFaceSet(benchmark::State& state, content::FaceStyle style) {
    for (auto _ : state) {
        const content::CardFaceSet set(style);
        content::FaceSheet::DrawPictures(set);
        benchmark::DoNotOptimize(set.Face(1).Texture->Pixels().Data());
    }
    state.SetItemsProcessed(state.iterations() * content::FaceSheet::PicturesPerSet);
}
BENCHMARK_CAPTURE(BM_DrawFaceSet, A, content::FaceStyle::A)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawFaceSet, B, content::FaceStyle::B)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
