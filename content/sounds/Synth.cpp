/*
 * Renders notes and filtered noise into a sample buffer by adding up voices. AddTone and AddNoise
 * each build a mono voice, shape it and pass it with pan gains to AddBlock, which mixes it in and
 * drops or wraps what passes the end; Mix does the same with another Synth's samples. FadeOut and
 * Normalize act on what the buffer holds so far, so they come after the adding, and TakeSamples
 * comes last because it gives the buffer away. Waveform tables are cached and shared between
 * instances.
 */
#include "content/sounds/Synth.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

namespace content {

namespace {

constexpr int TableSize = 2048;
constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// One cycle of a sum of harmonics, with a guard sample for interpolation.
using Table = std::vector<float>;

// Tables are keyed by the exact harmonic levels and kept for the life of the process, so a
// repeated timbre costs one build.
const Table& TableOf(const std::vector<float>& harmonics) {
    static std::map<std::vector<float>, std::unique_ptr<Table>> tables;
    auto& slot = tables[harmonics];
    if (!slot) {
        slot = std::make_unique<Table>(TableSize + 1, 0.0f);
        for (size_t h = 0; h < harmonics.size(); ++h) {
            if (harmonics[h] == 0.0f) continue;
            float n = static_cast<float>(h + 1);
            for (int i = 0; i <= TableSize; ++i)
                (*slot)[i] += harmonics[h] * std::sin(TwoPi * n * static_cast<float>(i) / TableSize);
        }
    }
    return *slot;
}

// The phase must lie in [0, 1): the largest index is then 2047, and i + 1 reaches the guard
// sample.
inline float Read(const Table& table, float phase) {
    float x = phase * TableSize;
    int i = static_cast<int>(x);
    float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Increments stay below one cycle (nothing reaches the Nyquist frequency).
inline void Advance(float& phase, float increment) {
    phase += increment;
    if (phase >= 1.0f) phase -= 1.0f;
}

// Equal-power pan gains.
void PanGains(float pan, float& left, float& right) {
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
    left = std::cos(angle);
    right = std::sin(angle);
}

// Zero-delay-feedback state-variable filter; retuned every few samples while it glides.
class BandPass {
public:
    void Tune(float hz, float q) {
        // The tangent runs off to infinity at half the sample rate, so the centre is capped below
        // it.
        float g = std::tan(std::numbers::pi_v<float> * std::min(hz, 0.45f * Synth::SampleRate) / Synth::SampleRate);
        _k = 1.0f / std::max(q, 0.1f);
        _a1 = 1.0f / (1.0f + g * (g + _k));
        _a2 = g * _a1;
        _a3 = g * _a2;
    }
    float Process(float in) {
        // The two integrator states outlive each Tune call, which lets the centre glide without
        // restarting the filter.
        float v3 = in - _ic2;
        float v1 = _a1 * _ic1 + _a2 * v3;
        float v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
        _ic1 = 2.0f * v1 - _ic1;
        _ic2 = 2.0f * v2 - _ic2;
        return _k * v1;  // unity gain at the centre
    }

private:
    float _k = 1.0f, _a1 = 0.0f, _a2 = 0.0f, _a3 = 0.0f, _ic1 = 0.0f, _ic2 = 0.0f;
};

}  // namespace

Synth::Synth(int channels, size_t frames, bool loops) : _channels(std::clamp(channels, 1, 2)), _frames(frames), _loops(loops) {
    _samples.reserve(frames * _channels);
}

std::vector<float> Synth::TakeSamples() {
    // The buffer has grown only as far as something was written; the silent rest is filled in
    // here.
    _samples.resize(_frames * _channels, 0.0f);
    return std::move(_samples);
}

// MIDI 69 is 440 Hz and twelve steps double it, so 81 gives 880; fractions such as 97.5 fall
// between keys.
float Synth::NoteHz(float midi) { return 440.0f * std::exp2((midi - 69.0f) / 12.0f); }

size_t Synth::FramesOf(float seconds) { return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * SampleRate)); }

void Synth::AddBlock(size_t at, const float* values, size_t count, float left, float right) {
    // The stretch that fits before the end, then (for a loop) the rest round from the start.
    while (count > 0 && _frames > 0) {
        // With 100 frames, a block of 25 at frame 90 writes 10, then either stops or, when
        // looping, puts the other 15 at the start. The modulo also brings back a start several
        // loops past the end.
        if (at >= _frames) {
            if (!_loops) return;
            at %= _frames;
        }
        const size_t run = std::min(count, _frames - at);
        if (_samples.size() < (at + run) * _channels) _samples.resize((at + run) * _channels, 0.0f);
        if (_channels == 1) {
            // A mono buffer uses the left gain alone, so a centred voice goes in at about 0.71 of
            // its level.
            float* out = _samples.data() + at;
            for (size_t i = 0; i < run; ++i) out[i] += left * values[i];
        } else {
            float* out = _samples.data() + 2 * at;
            for (size_t i = 0; i < run; ++i) {
                out[2 * i] += left * values[i];
                out[2 * i + 1] += right * values[i];
            }
        }
        values += run;
        count -= run;
        at += run;
    }
}

namespace {

// One sine partial above a tone's harmonics, fading on its own; it stops being computed once
// it has fallen below hearing.
struct Partial {
    float Ratio, Level, Fall, Phase;
    size_t Until;
};

// The harmonics, the overtones and the envelope in one pass, so that their running sums overlap
// in the processor instead of waiting on each other. A steady tone advances by one increment;
// a gliding or wavering one reads an increment per sample.
template <bool Steady>
void RenderVoice(float* voice, size_t length, const Table& table, const float* increments, std::vector<Partial>& partials,
                 float amplitude, size_t attack, float fall) {
    const Table& sine = TableOf({1.0f});
    float phase = 0.0f, level = amplitude;
    for (size_t i = 0; i < length; ++i) {
        const float increment = Steady ? increments[0] : increments[i];
        float value = Read(table, phase);
        Advance(phase, increment);
        for (Partial& p : partials) {
            if (i >= p.Until) continue;
            value += p.Level * Read(sine, p.Phase);
            Advance(p.Phase, increment * p.Ratio);
            // This fade multiplies the tone's own envelope below: time constants of 0.035 and 0.1
            // seconds together act like one of 0.026.
            p.Level *= p.Fall;
        }
        const float shape = i < attack ? amplitude * static_cast<float>(i) / static_cast<float>(attack) : (level *= fall);
        voice[i] = shape * value;
    }
}

}  // namespace

void Synth::AddTone(const Tone& tone) {
    const size_t length = FramesOf(tone.Duration);
    const float rate = static_cast<float>(SampleRate);
    const float end = tone.EndFrequency > 0.0f ? tone.EndFrequency : tone.Frequency;
    const float depth = std::clamp(tone.VibratoDepth, 0.0f, 0.5f);
    // Vibrato counts towards the highest pitch. The limit also keeps the pitch increments small
    // enough for Advance, which subtracts one cycle at most.
    const float highest = std::max(tone.Frequency, end) * (1.0f + depth);
    // Nothing at or above the Nyquist frequency: it would only alias.
    if (length == 0 || tone.Frequency <= 0.0f || highest >= 0.45f * rate) return;
    const bool steady = end == tone.Frequency && depth == 0.0f;

    // Cycles per sample; a glide is exponential, vibrato a gentle sine on top.
    std::vector<float> increments(steady ? 1 : length, tone.Frequency / rate);
    if (!steady) {
        // One constant factor per sample gives equal pitch steps: a glide from 260 to 150 Hz
        // passes 197 Hz halfway, not 205.
        const double glide = std::pow(static_cast<double>(end) / tone.Frequency, 1.0 / static_cast<double>(length));
        const Table& sine = TableOf({1.0f});
        double increment = tone.Frequency / rate;
        float vibrato = 0.0f;
        const float vibratoStep = tone.VibratoHz / rate;
        for (size_t i = 0; i < length; ++i) {
            increments[i] = static_cast<float>(increment) * (1.0f + depth * Read(sine, vibrato));
            Advance(vibrato, vibratoStep);
            increment *= glide;
        }
    }

    constexpr float Inaudible = 1e-4f;
    std::vector<Partial> partials;
    for (const Overtone& o : tone.Overtones) {
        if (o.Ratio * highest >= 0.45f * rate || o.Gain <= 0.0f) continue;  // would alias, or is silent
        const float seconds = tone.Decay * o.DecayScale;
        const float fall = tone.Decay > 0.0f ? std::exp(-1.0f / (std::max(seconds, 1e-3f) * rate)) : 1.0f;
        size_t until = length;
        // The time for the gain to fall to 1e-4: from 0.35 that takes about 8.2 time constants, so
        // a fade of 0.035 seconds ends after about 0.29.
        if (fall < 1.0f) until = std::min(length, static_cast<size_t>(std::log(Inaudible / o.Gain) / std::log(fall)) + 1);
        partials.push_back({o.Ratio, o.Gain, fall, 0.0f, until});
    }

    // At least one frame makes the first sample zero, so even an attack of zero starts from
    // silence.
    const size_t attack = std::min(length, std::max<size_t>(1, FramesOf(tone.Attack)));
    // Decay is the time to fall to about 37 percent; zero holds the level until the release.
    const float fall = tone.Decay > 0.0f ? std::exp(-1.0f / (tone.Decay * rate)) : 1.0f;
    std::vector<float> voice(length);
    const Table& table = TableOf(tone.Harmonics);
    if (steady) RenderVoice<true>(voice.data(), length, table, increments.data(), partials, tone.Amplitude, attack, fall);
    else RenderVoice<false>(voice.data(), length, table, increments.data(), partials, tone.Amplitude, attack, fall);

    // The release lies inside the duration: a 0.14 second tone with a 0.03 second release starts
    // fading at 0.11.
    const size_t release = std::min(length, std::max<size_t>(1, FramesOf(tone.Release)));
    for (size_t i = length - release; i < length; ++i) voice[i] *= static_cast<float>(length - i) / static_cast<float>(release);

    float left, right;
    PanGains(tone.Pan, left, right);
    AddBlock(FramesOf(tone.Start), voice.data(), length, left, right);
}

void Synth::AddNoise(const Noise& noise) {
    const size_t length = FramesOf(noise.Duration);
    if (length == 0 || noise.FromHz <= 0.0f || noise.ToHz <= 0.0f) return;
    const size_t attack = std::clamp<size_t>(FramesOf(noise.Attack), 1, length);
    std::vector<float> voice(length);
    BandPass filter;
    // Xorshift never leaves zero, so a zero seed is replaced.
    uint32_t state = noise.Seed ? noise.Seed : 1;
    const float ratio = noise.ToHz / noise.FromHz;
    // Retuning costs a tangent and a power, so sixteen samples share one setting. The sweep is
    // geometric: from 3600 to 450 Hz it passes about 1273 Hz halfway.
    constexpr size_t RetuneEvery = 16;
    for (size_t i = 0; i < length; ++i) {
        if (i % RetuneEvery == 0)
            filter.Tune(noise.FromHz * std::pow(ratio, static_cast<float>(i) / static_cast<float>(length)), noise.Resonance);
        // xorshift: the same noise on every run, and the game's random source is left alone.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        float white = static_cast<float>(state) / 2147483648.0f - 1.0f;
        float shape;
        if (i < attack) {
            shape = static_cast<float>(i) / static_cast<float>(attack);
        } else {
            // The tail falls as a square, fastest at first: halfway through it is at about a
            // quarter of its height.
            float rest = static_cast<float>(length - i) / static_cast<float>(length - attack + 1);
            shape = rest * rest;
        }
        voice[i] = noise.Amplitude * shape * filter.Process(white);
    }
    float left, right;
    PanGains(noise.Pan, left, right);
    AddBlock(FramesOf(noise.Start), voice.data(), length, left, right);
}

void Synth::Mix(const Synth& mono, size_t atFrame, float gain, float pan) {
    float left, right;
    PanGains(pan, left, right);
    if (mono._channels == 1) {
        AddBlock(atFrame, mono._samples.data(), mono._frames, gain * left, gain * right);
        return;
    }
    std::vector<float> first(mono._frames);
    for (size_t i = 0; i < mono._frames; ++i) first[i] = mono._samples[2 * i];
    AddBlock(atFrame, first.data(), first.size(), gain * left, gain * right);
}

void Synth::FadeOut(float seconds) {
    const size_t fade = std::min(_frames, FramesOf(seconds));
    // Samples not taken yet are silent already.
    for (size_t i = _frames - fade; i < _frames && i * _channels < _samples.size(); ++i) {
        // Four frames of fade get 0.75, 0.5, 0.25 and 0, so the last frame is exactly silent. A
        // zero-length fade never enters the loop.
        const float gain = static_cast<float>(_frames - 1 - i) / static_cast<float>(fade);
        for (int c = 0; c < _channels; ++c) _samples[i * _channels + c] *= gain;
    }
}

float Synth::Peak() const {
    float peak = 0.0f;
    for (float s : _samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

void Synth::Normalize(float peak) {
    float current = Peak();
    // A silent buffer has no peak to scale from and is left as it is; otherwise quiet sounds are
    // raised just as loud ones are lowered.
    if (current <= 0.0f) return;
    float scale = peak / current;
    for (float& s : _samples) s *= scale;
}

}  // namespace content
