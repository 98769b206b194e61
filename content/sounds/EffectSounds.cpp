#include "content/sounds/EffectSounds.h"

#include <iterator>

#include "content/sounds/Synth.h"
#include "game/cards/components/CardOpenClose.h"

namespace content {

namespace {

// Timbres shared by several effects.
const std::vector<float> Brass{1.0f, 0.55f, 0.35f, 0.22f, 0.12f, 0.07f};
const std::vector<float> SoftFlute{1.0f, 0.12f, 0.05f};
const std::vector<float> Hollow{1.0f, 0.0f, 0.11f, 0.0f, 0.04f};  // odd harmonics: a soft triangle

// The soft slap of a card landing on felt.
void CardSlap(Synth& s, float at, float weight) {
    s.AddNoise({.Start = at, .Duration = 0.045f, .Amplitude = 0.5f * weight, .Attack = 0.002f, .FromHz = 2600.0f,
                .ToHz = 1800.0f, .Resonance = 1.4f, .Seed = 7});
    s.AddTone({.Start = at, .Duration = 0.07f, .Frequency = 260.0f, .EndFrequency = 150.0f, .Amplitude = 0.35f * weight,
               .Attack = 0.001f, .Decay = 0.018f, .Release = 0.02f});
}

// A struck metal or glass note: harmonic body with a few quickly fading inharmonic partials.
Tone Bell(float start, float midi, float amplitude, float decay) {
    return {.Start = start, .Duration = decay * 4.0f, .Frequency = Synth::NoteHz(midi), .Amplitude = amplitude,
            .Attack = 0.002f, .Decay = decay, .Release = 0.05f, .Harmonics = {1.0f, 0.18f},
            .Overtones = {{2.76f, 0.35f, 0.35f}, {5.40f, 0.18f, 0.18f}, {8.93f, 0.08f, 0.1f}}};
}

void CardOpenShortSFX(Synth& s) {
    s.AddNoise({.Duration = 0.11f, .Amplitude = 0.8f, .Attack = 0.03f, .FromHz = 1500.0f, .ToHz = 5000.0f, .Resonance = 1.1f,
                .Seed = 11});
    CardSlap(s, 0.085f, 0.6f);
}

void CardOpenLongSFX(Synth& s) {
    // The swish of the flight, then the slap when the card lands on the open pile.
    s.AddNoise({.Duration = 0.19f, .Amplitude = 0.8f, .Attack = 0.1f, .FromHz = 800.0f, .ToHz = 4200.0f, .Resonance = 0.9f,
                .Seed = 23});
    s.AddNoise({.Start = 0.03f, .Duration = 0.15f, .Amplitude = 0.25f, .Attack = 0.07f, .FromHz = 3000.0f, .ToHz = 7000.0f,
                .Resonance = 2.0f, .Seed = 29});
    CardSlap(s, Cards::CardComponents::CardOpenClose::OpenDeckCardAnimDuration, 1.0f);
}

void PutInSlot(Synth& s) {
    // A hollow wooden knock: a falling body tone, a higher block mode and a short click. The
    // body sits high enough for a phone's small speaker to play it.
    s.AddTone({.Duration = 0.14f, .Frequency = 420.0f, .EndFrequency = 330.0f, .Amplitude = 0.5f, .Attack = 0.001f,
               .Decay = 0.04f, .Release = 0.03f, .Harmonics = {1.0f, 0.25f}});
    s.AddTone({.Duration = 0.1f, .Frequency = 1040.0f, .EndFrequency = 960.0f, .Amplitude = 0.4f, .Attack = 0.001f,
               .Decay = 0.025f, .Release = 0.02f, .Overtones = {{2.3f, 0.4f, 0.5f}}});
    s.AddNoise({.Duration = 0.018f, .Amplitude = 0.4f, .Attack = 0.001f, .FromHz = 1800.0f, .ToHz = 1200.0f,
                .Resonance = 1.2f, .Seed = 31});
}

void Discard(Synth& s) {
    // Paper swept away: a falling whoosh with a rustle on top.
    s.AddNoise({.Duration = 0.46f, .Amplitude = 0.8f, .Attack = 0.07f, .FromHz = 3600.0f, .ToHz = 450.0f, .Resonance = 0.8f,
                .Seed = 41});
    s.AddNoise({.Start = 0.02f, .Duration = 0.3f, .Amplitude = 0.3f, .Attack = 0.03f, .FromHz = 6000.0f, .ToHz = 2000.0f,
                .Resonance = 3.0f, .Seed = 43});
}

void ComboMerge(Synth& s) {
    // A bright chime on G5 with a fifth above; the streak raises its pitch step by step.
    s.AddTone({.Duration = 0.8f, .Frequency = Synth::NoteHz(79), .Amplitude = 0.5f, .Attack = 0.002f, .Decay = 0.22f,
               .Release = 0.1f, .Harmonics = {1.0f, 0.3f, 0.1f},
               .Overtones = {{1.5f, 0.25f, 0.8f}, {3.01f, 0.2f, 0.3f}, {4.2f, 0.1f, 0.15f}}});
    s.AddTone(Bell(0.0f, 91, 0.12f, 0.1f));
}

void GoldIncomeSFX(Synth& s) {
    // Three coins clinking onto the pile, each a little different.
    s.AddTone(Bell(0.0f, 96, 0.4f, 0.09f));
    s.AddTone(Bell(0.075f, 99, 0.32f, 0.08f));
    s.AddTone(Bell(0.16f, 97.5f, 0.38f, 0.12f));
    s.AddNoise({.Duration = 0.01f, .Amplitude = 0.2f, .Attack = 0.001f, .FromHz = 8000.0f, .ToHz = 8000.0f, .Resonance = 2.0f,
                .Seed = 53});
}

void NewItemAppearSFX(Synth& s) {
    // A sparkle: quick rising glints over a warm swell.
    const float glints[] = {84, 86, 88, 91, 93, 96, 100};
    for (int i = 0; i < 7; ++i) s.AddTone(Bell(0.045f * static_cast<float>(i), glints[i], 0.22f - 0.015f * i, 0.12f));
    s.AddTone({.Duration = 0.9f, .Frequency = Synth::NoteHz(72), .Amplitude = 0.18f, .Attack = 0.12f, .Decay = 0.35f,
               .Release = 0.2f, .Harmonics = SoftFlute});
    s.AddNoise({.Start = 0.05f, .Duration = 0.6f, .Amplitude = 0.12f, .Attack = 0.2f, .FromHz = 6000.0f, .ToHz = 9000.0f,
                .Resonance = 3.0f, .Seed = 61});
}

void WildCardCollect(Synth& s) {
    // A magical arpeggio up a major seventh chord, each note answered by a softer echo.
    const float notes[] = {72, 76, 79, 83, 86, 91};
    for (int i = 0; i < 6; ++i) {
        float at = 0.07f * static_cast<float>(i);
        Tone note{.Start = at, .Duration = 0.55f, .Frequency = Synth::NoteHz(notes[i]), .Amplitude = 0.3f,
                      .Attack = 0.004f, .Decay = 0.2f, .Release = 0.1f, .VibratoHz = 6.0f, .VibratoDepth = 0.004f,
                      .Harmonics = Hollow};
        s.AddTone(note);
        note.Start = at + 0.14f;
        note.Amplitude = 0.1f;
        s.AddTone(note);
    }
    s.AddNoise({.Duration = 0.8f, .Amplitude = 0.08f, .Attack = 0.3f, .FromHz = 5000.0f, .ToHz = 10000.0f, .Resonance = 4.0f,
                .Seed = 71});
}

void CardComplete2048(Synth& s) {
    // A pick-up note, then a bright major chord over its root.
    s.AddTone({.Duration = 0.1f, .Frequency = Synth::NoteHz(67), .Amplitude = 0.22f, .Attack = 0.01f, .Release = 0.03f,
               .Harmonics = Brass});
    for (float midi : {60.0f, 72.0f, 76.0f, 79.0f, 84.0f})
        s.AddTone({.Start = 0.09f, .Duration = 1.3f, .Frequency = Synth::NoteHz(midi), .Amplitude = midi < 70 ? 0.2f : 0.16f,
                   .Attack = 0.02f, .Decay = 0.6f, .Release = 0.3f, .VibratoHz = 5.0f, .VibratoDepth = 0.003f,
                   .Harmonics = Brass});
    s.AddTone(Bell(0.09f, 96, 0.1f, 0.2f));
}

void WinSFX(Synth& s) {
    // A short fanfare: four rising notes, then the held chord.
    const float rise[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        s.AddTone({.Start = 0.13f * static_cast<float>(i), .Duration = i < 3 ? 0.12f : 0.25f, .Frequency = Synth::NoteHz(rise[i]),
                   .Amplitude = 0.25f, .Attack = 0.01f, .Decay = 0.4f, .Release = 0.04f, .Harmonics = Brass});
    for (float midi : {60.0f, 72.0f, 76.0f, 79.0f, 84.0f})
        s.AddTone({.Start = 0.66f, .Duration = 1.1f, .Frequency = Synth::NoteHz(midi), .Amplitude = 0.16f, .Attack = 0.03f,
                   .Decay = 0.8f, .Release = 0.35f, .VibratoHz = 5.0f, .VibratoDepth = 0.004f, .Harmonics = Brass});
    s.AddTone(Bell(0.66f, 96, 0.12f, 0.25f));
}

void GameFailSFX(Synth& s) {
    // A gentle fall down to A minor: nothing harsh, the player will try again.
    const float fall[] = {76, 74, 72, 69};
    for (int i = 0; i < 4; ++i) {
        bool last = i == 3;
        s.AddTone({.Start = 0.28f * static_cast<float>(i), .Duration = last ? 0.85f : 0.36f,
                   .Frequency = Synth::NoteHz(fall[i]), .Amplitude = 0.3f, .Attack = 0.02f, .Decay = last ? 0.45f : 0.3f,
                   .Release = last ? 0.3f : 0.08f, .VibratoHz = last ? 4.5f : 0.0f, .VibratoDepth = last ? 0.005f : 0.0f,
                   .Harmonics = Hollow});
    }
    s.AddTone({.Start = 0.84f, .Duration = 0.85f, .Frequency = Synth::NoteHz(57), .Amplitude = 0.18f, .Attack = 0.05f,
               .Decay = 0.5f, .Release = 0.3f, .Harmonics = SoftFlute});
}

// In the order of Core::Sounds: name, length in seconds, peak level, how it is made.
struct Effect {
    const char* Name;
    float Seconds;
    float Peak;
    void (*Make)(Synth&);
};
constexpr Effect Effects[] = {
    {"CardOpenLongSFX", 0.26f, 0.65f, &CardOpenLongSFX},
    {"CardOpenShortSFX", 0.16f, 0.82f, &CardOpenShortSFX},
    {"GameFailSFX", 1.7f, 0.5f, &GameFailSFX},
    {"GoldIncomeSFX", 0.7f, 0.5f, &GoldIncomeSFX},
    {"NewItemAppearSFX", 0.95f, 0.55f, &NewItemAppearSFX},
    {"WinSFX", 1.8f, 0.65f, &WinSFX},
    {"ComboMerge", 0.8f, 0.6f, &ComboMerge},
    {"CardComplete2048", 1.4f, 0.65f, &CardComplete2048},
    {"WildCardCollect", 1.1f, 0.55f, &WildCardCollect},
    {"PutInSlot", 0.16f, 0.75f, &PutInSlot},
    {"Discard", 0.5f, 0.5f, &Discard},
};
static_assert(std::size(Effects) == EffectSounds::Count);

}  // namespace

engine::AudioClipPtr EffectSounds::Make(Core::Sounds sound) {
    const auto index = static_cast<size_t>(sound);
    if (index >= std::size(Effects)) return nullptr;
    const Effect& effect = Effects[index];
    const size_t frames = Synth::FramesOf(effect.Seconds);
    return std::make_shared<engine::AudioClip>(effect.Name, Synth::SampleRate, 1, frames, [&effect, frames] {
        Synth s(1, frames);
        effect.Make(s);
        s.FadeOut(EndFadeSeconds);
        s.Normalize(effect.Peak);
        return s.TakeSamples();
    });
}

}  // namespace content
