#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace content {

// An extra partial of a tone with a frequency ratio of its own (bells, metal, a chorus voice):
// how loud it starts and how much sooner than the tone it fades (a held tone holds it).
struct Overtone {
    float Ratio = 2.0f;
    float Gain = 0.5f;
    float DecayScale = 1.0f;
};

// One note. Its harmonics are baked into a single-cycle table, so a note costs one table read
// a sample however rich it sounds; overtones are read separately.
struct Tone {
    float Start = 0.0f;         // seconds
    float Duration = 0.5f;      // seconds, release included
    float Frequency = 440.0f;
    float EndFrequency = 0.0f;  // glides to this over the note when set
    float Amplitude = 0.5f;
    float Attack = 0.005f;      // seconds to full level
    float Decay = 0.0f;         // seconds for the level to fall to 1/e after the attack; 0 holds it
    float Release = 0.03f;      // seconds of fade to silence at the end
    float VibratoHz = 0.0f;
    float VibratoDepth = 0.0f;  // fraction of the frequency
    float Pan = 0.0f;           // -1 left .. 1 right (stereo sounds)
    std::vector<float> Harmonics{1.0f};  // gains of harmonics 1, 2, 3 ...
    std::vector<Overtone> Overtones{};
};

// Noise through a band-pass filter whose centre glides: swishes, whooshes, clicks, shakers.
struct Noise {
    float Start = 0.0f;
    float Duration = 0.2f;
    float Amplitude = 0.5f;
    float Attack = 0.02f;  // rises to full level, then falls smoothly to silence at the end
    float FromHz = 1000.0f;
    float ToHz = 1000.0f;
    float Resonance = 1.0f;  // the filter's Q: higher is narrower and more tonal
    float Pan = 0.0f;
    uint32_t Seed = 1;
};

// A sound being made: float samples at 44.1 kHz, mono or stereo. A looping sound wraps what
// runs past its end round to its start, so its loop has no seam. Memory is taken as sound is
// added, not all at once, so a long piece made a little per frame never stalls on it.
class Synth {
public:
    static constexpr int SampleRate = 44100;

    Synth(int channels, size_t frames, bool loops = false);
    static size_t FramesOf(float seconds);
    // Frequency of a MIDI note number (69 is A 440 Hz).
    static float NoteHz(float midi);

    void AddTone(const Tone& tone);
    void AddNoise(const Noise& noise);
    // Adds a mono sound starting at a frame, panned when this one is stereo.
    void Mix(const Synth& mono, size_t atFrame, float gain, float pan = 0.0f);
    // Fades the last seconds of the sound down to silence.
    void FadeOut(float seconds);
    // Scales the loudest sample to this peak.
    void Normalize(float peak);
    float Peak() const;

    int Channels() const { return _channels; }
    size_t Frames() const { return _frames; }
    // All the samples, silence included; the sound is empty afterwards.
    std::vector<float> TakeSamples();

private:
    // Adds a run of mono values from a frame on, scaled per side; what runs past the end wraps
    // round (a loop) or is dropped.
    void AddBlock(size_t at, const float* values, size_t count, float left, float right);

    int _channels;
    size_t _frames;
    bool _loops;
    std::vector<float> _samples;
};

}  // namespace content
