#pragma once
#include <string>
#include <vector>

#include "content/sounds/Synth.h"
#include "engine/audio/AudioClip.h"

namespace content {

// A loop written as bars of chords, an arpeggio over them, a bass and a tune, played by
// synthesized instruments in stereo; every note's tail runs on round the loop's end into its
// start.
struct MusicPiece {
    struct Note {
        float Beat;     // from the start of the bar
        float Midi;
        float Beats;    // how long it sounds
    };
    struct Bar {
        std::vector<float> Chord;  // pad notes, lowest first
        float Root;                // bass note
        std::vector<Note> Tune;
    };
    // How an instrument sounds; Start, Duration, Frequency and Pan are set for each note.
    // An echoing voice is answered from alternate sides (pads and bass stay dry and clear).
    struct Voice {
        Tone Sound;
        float Gain = 0.1f;
        bool Echoes = false;
    };

    std::string Name;
    float BeatsPerMinute = 90.0f;
    int BeatsPerBar = 4;
    std::vector<Bar> Bars;

    Voice Pad;
    float PadTail = 0.8f;  // seconds a chord rings into the next bar
    Voice Arpeggio;
    std::vector<int> ArpeggioPattern;  // indices into the chord, one per step
    float ArpeggioStep = 0.5f;        // beats
    float ArpeggioOctave = 12.0f;
    Voice Bass;
    std::vector<float> BassBeats{0.0f};  // where in each bar the root is struck
    float BassBeatsLong = 2.0f;
    Voice Tune;
    float ShakerGain = 0.0f;  // a soft shaker on the off-beats when above zero
    float EchoBeats = 0.75f;
    float EchoFeedback = 0.25f;  // each echo this much softer than the one before
    int EchoTaps = 3;
    float Peak = 0.8f;

    size_t FramesPerBeat() const;
    size_t Frames() const;
    // A clip of the piece, synthesized when first played, a bar a frame.
    engine::AudioClipPtr Clip() const;
};

}  // namespace content
