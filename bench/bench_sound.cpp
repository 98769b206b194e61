// What the game's sound costs: the start-up part (the clips exist, nothing is synthesized yet,
// the audio device opens), an effect's synthesis on its first play, and the music's making a
// share per frame (the largest share is what one frame may have to carry).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "content/sounds/EffectSounds.h"
#include "content/sounds/MusicSounds.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/platform/Log.h"

namespace {

using Core::Sounds;

void ClipsAtStartUp(benchmark::State& state) {
    for (auto _ : state) {
        // Only makes the clips and never asks for their samples, which is what the two effect
        // benchmarks below add.
        for (size_t i = 0; i < content::EffectSounds::Count; ++i)
            benchmark::DoNotOptimize(content::EffectSounds::Make(static_cast<Sounds>(i)));
        benchmark::DoNotOptimize(content::MusicSounds::InGameMusic());
        benchmark::DoNotOptimize(content::MusicSounds::MetaMusic());
    }
}
BENCHMARK(ClipsAtStartUp)->Unit(benchmark::kMicrosecond);

void EffectOnFirstPlay(benchmark::State& state) {
    const auto sound = static_cast<Sounds>(state.range(0));
    for (auto _ : state) {
        // Made anew in each iteration, so the request for samples is the first one on this clip.
        auto clip = content::EffectSounds::Make(sound);
        benchmark::DoNotOptimize(clip->Samples().data());
        state.SetLabel(clip->Name());
    }
}
// DenseRange includes both ends, hence the minus one: one benchmark for each effect index.
BENCHMARK(EffectOnFirstPlay)->DenseRange(0, static_cast<int>(content::EffectSounds::Count) - 1)->Unit(benchmark::kMillisecond);

void AllEffects(benchmark::State& state) {
    for (auto _ : state)
        for (size_t i = 0; i < content::EffectSounds::Count; ++i)
            benchmark::DoNotOptimize(content::EffectSounds::Make(static_cast<Sounds>(i))->Samples().data());
}
BENCHMARK(AllEffects)->Unit(benchmark::kMillisecond);

void MusicMaking(benchmark::State& state) {
    // Kept across all iterations, so it reports the worst single step of the whole run, while
    // steps restarts with each clip and reports the last one.
    double largest = 0.0;
    int steps = 0;
    for (auto _ : state) {
        auto clip = state.range(0) == 0 ? content::MusicSounds::InGameMusic() : content::MusicSounds::MetaMusic();
        state.SetLabel(clip->Name());
        steps = 0;
        // Prepare returns true once the piece is finished. The call that finishes it is counted
        // too: if the third call returns true, steps ends at 3.
        for (bool done = false; !done; ++steps) {
            auto start = std::chrono::steady_clock::now();
            done = clip->Prepare();
            largest = std::max(largest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["frames"] = steps;
    state.counters["largest_ms"] = largest;
}
BENCHMARK(MusicMaking)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void AudioDeviceOpen(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetEcho(false);
    for (auto _ : state) {
        auto system = engine::AudioSystem::WithDevice();
        // The wait belongs to the measurement: without it, the clock could stop before the device
        // is open.
        system->AwaitDevice();
        state.PauseTiming();  // closing waits for the device's thread; the game pays it on the way out
        system.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(AudioDeviceOpen)->Unit(benchmark::kMillisecond)->Iterations(10);

// A made piece starts on the device as it is, no copy and no resampling.
void MusicStartOnDevice(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::Log::SetEcho(false);
    std::string error;
    auto device = engine::SdlAudioBackend::Open(error);
    if (!device) {
        state.SkipWithError(error.c_str());
        return;
    }
    auto made = content::MusicSounds::InGameMusic();
    // A reference into the made clip, which therefore has to stay alive while the samples are
    // copied out.
    const std::vector<int16_t>& pcm16 = made->Pcm16();
    std::vector<float> samples(pcm16.size());
    // Scales 16-bit values to floats around -1 to 1: 32767 becomes 1.0 and 16384 about 0.5.
    std::transform(pcm16.begin(), pcm16.end(), samples.begin(), [](int16_t s) { return s / 32767.0f; });
    for (auto _ : state) {
        state.PauseTiming();
        // The maker hands over the whole piece in one step and returns true, so the single Prepare
        // below finishes it off the clock. It captures samples by reference, so that vector must
        // outlive the clip.
        auto clip = engine::AudioClip::MadeInStepsAs16Bit("music", made->SampleRate(), made->Channels(), made->Frames(),
                                                          [&samples](std::vector<float>& out) {
                                                              out = samples;
                                                              return true;
                                                          });
        clip->Prepare();
        state.ResumeTiming();
        auto voice = device->Start(clip, 1.0f, 0.2f, true);
        // Stopping the voice, letting go of the clip and updating the device are untimed, so a
        // measured start doesn't carry the winding up of the one before.
        state.PauseTiming();
        device->Stop(voice);
        clip.reset();
        device->Update();
        state.ResumeTiming();
    }
}
BENCHMARK(MusicStartOnDevice)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
