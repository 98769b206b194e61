/*
 * Writes out two loops as data and turns each into a clip. Each builder fills a MusicPiece with
 * bars, voices and echo settings, leaving unset fields at their defaults, and MusicPiece does the
 * rendering. Note positions count in beats, while attacks, decays and tails are in seconds, so a
 * new tempo moves the notes but not their shape.
 */
#include "content/sounds/MusicSounds.h"

#include "content/sounds/MusicPiece.h"

namespace content {

namespace {

// Eight bars in C major at a walking pace: C, Am, F, G twice, the second time turning
// through Dm and Gsus so the loop falls back onto C.
MusicPiece InGamePiece() {
    MusicPiece p;
    p.Name = "InGameMusic";
    p.BeatsPerMinute = 90.0f;
    // Each row holds the chord, the bass root and the tune as start beat, MIDI note and length:
    // {1.5f, 76, 0.5f} fills the half beat before beat 2.
    p.Bars = {
        {{60, 64, 67, 71}, 48, {{0, 79, 1.5f}, {1.5f, 76, 0.5f}, {2, 74, 1}, {3, 72, 1}}},
        {{57, 60, 64, 67}, 45, {{0, 76, 3}}},
        {{53, 57, 60, 64}, 41, {{0, 81, 1.5f}, {1.5f, 79, 0.5f}, {2, 76, 1}, {3, 72, 1}}},
        {{55, 59, 62, 64}, 43, {{0, 74, 3}}},
        {{60, 64, 67, 71}, 48, {{0, 79, 1.5f}, {1.5f, 76, 0.5f}, {2, 74, 1}, {3, 72, 1}}},
        {{57, 60, 64, 67}, 45, {{0, 76, 2}, {2, 79, 2}}},
        {{50, 53, 57, 60}, 50, {{0, 77, 1.5f}, {1.5f, 76, 0.5f}, {2, 74, 2}}},
        {{55, 60, 62, 65}, 43, {{0, 74, 1}, {1, 71, 2}}},
    };
    // Release equals PadTail, so a chord starts to fade just as the next bar's chord swells in.
    // The overtone at 1.003 beats slowly against the fundamental, about 0.8 times a second at MIDI
    // 60.
    p.Pad = {{.Attack = 0.35f, .Release = 0.7f, .Harmonics = {1.0f, 0.25f, 0.08f}, .Overtones = {{1.003f, 0.7f, 1.0f}}}, 0.07f};
    p.PadTail = 0.7f;
    p.Arpeggio = {{.Duration = 0.9f, .Attack = 0.003f, .Decay = 0.26f, .Release = 0.1f, .Harmonics = {1.0f, 0.3f},
                   .Overtones = {{2.0f, 0.35f, 0.4f}, {3.0f, 0.2f, 0.25f}}},
                  0.11f, true};
    p.ArpeggioPattern = {0, 1, 2, 3, 1, 2, 3, 2};
    p.ArpeggioStep = 0.5f;
    p.Bass = {{.Attack = 0.01f, .Decay = 0.9f, .Release = 0.15f, .Harmonics = {1.0f, 0.3f, 0.1f}}, 0.2f};
    p.BassBeats = {0.0f, 2.0f};
    p.BassBeatsLong = 2.0f;
    p.Tune = {{.Attack = 0.006f, .Decay = 0.5f, .Release = 0.15f, .VibratoHz = 5.0f, .VibratoDepth = 0.003f,
               .Harmonics = {1.0f, 0.1f}, .Overtones = {{3.0f, 0.12f, 0.3f}, {4.0f, 0.06f, 0.15f}}},
              0.12f, true};
    p.ShakerGain = 0.03f;
    p.EchoBeats = 0.75f;
    p.EchoFeedback = 0.22f;
    return p;
}

// Eight slow bars in F major stepping down, Fmaj7 Em7 Dm7 Cmaj7, then Bbmaj7 Am7 Gm7 and a
// suspended C that leans back into F; a music-box tune floats over warm pads.
MusicPiece MetaPiece() {
    MusicPiece p;
    p.Name = "MetaMusic";
    p.BeatsPerMinute = 70.0f;
    // The chords are inverted to stay between MIDI 52 and 64 while the bass moves, so the root is
    // given apart: the third bar's chord starts on 53 above a root of 38.
    p.Bars = {
        {{53, 57, 60, 64}, 41, {{0, 88, 3}}},
        {{52, 55, 59, 62}, 40, {{0, 86, 1}, {1, 83, 2}}},
        {{53, 57, 60, 62}, 38, {{0, 84, 1}, {1, 86, 1}, {2, 89, 2}}},
        {{55, 59, 60, 64}, 48, {{0, 88, 3}}},
        {{53, 57, 58, 62}, 46, {{0, 86, 2}, {2, 89, 2}}},
        {{52, 55, 57, 60}, 45, {{0, 88, 1}, {1, 84, 2}}},
        {{53, 55, 58, 62}, 43, {{0, 86, 1}, {1, 82, 1}, {2, 86, 2}}},
        {{53, 55, 58, 60}, 48, {{0, 84, 3}}},
    };
    p.Pad = {{.Attack = 0.9f, .Release = 1.2f, .Harmonics = {1.0f, 0.18f, 0.05f},
              .Overtones = {{1.004f, 0.8f, 1.0f}, {2.002f, 0.12f, 1.0f}}},
             0.08f};
    p.PadTail = 1.2f;
    p.Arpeggio = {{.Duration = 1.6f, .Attack = 0.004f, .Decay = 0.5f, .Release = 0.2f, .Harmonics = {1.0f, 0.15f},
                   .Overtones = {{4.0f, 0.15f, 0.2f}}},
                  0.08f, true};
    // With whole-beat steps, four indices make a bar and each note falls on a beat, so none gets
    // the softer off-beat gain.
    p.ArpeggioPattern = {0, 2, 1, 3};
    p.ArpeggioStep = 1.0f;
    p.Bass = {{.Attack = 0.05f, .Decay = 1.6f, .Release = 0.4f, .Harmonics = {1.0f, 0.2f}}, 0.2f};
    p.BassBeats = {0.0f};
    p.BassBeatsLong = 4.0f;
    p.Tune = {{.Attack = 0.003f, .Decay = 0.7f, .Release = 0.25f, .Harmonics = {1.0f, 0.05f},
               .Overtones = {{3.0f, 0.1f, 0.2f}, {5.04f, 0.05f, 0.1f}}},
              0.1f, true};
    p.EchoBeats = 0.75f;
    p.EchoFeedback = 0.3f;
    return p;
}

}  // namespace

// Clip copies the piece into its renderer, so the temporary may die here. Each call makes a new
// clip.
engine::AudioClipPtr MusicSounds::InGameMusic() { return InGamePiece().Clip(); }

engine::AudioClipPtr MusicSounds::MetaMusic() { return MetaPiece().Clip(); }

}  // namespace content
