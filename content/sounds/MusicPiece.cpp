#include "content/sounds/MusicPiece.h"

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

namespace content {

namespace {

// Every distinct note is synthesized once and mixed in wherever it sounds.
class NoteCache {
public:
    // The note, and how much work it took (frames times partials; nothing when it was made before).
    const Synth& Get(const MusicPiece::Voice& voice, float midi, float seconds, size_t& work) {
        auto key = std::make_tuple(&voice, std::lround(midi * 100.0f), Synth::FramesOf(seconds));
        auto& slot = _notes[key];
        if (!slot) {
            slot = std::make_unique<Synth>(1, std::get<2>(key));
            Tone tone = voice.Sound;
            tone.Start = 0.0f;
            tone.Duration = seconds;
            tone.Frequency = Synth::NoteHz(midi);
            tone.Pan = 0.0f;
            slot->AddTone(tone);
            work += slot->Frames() * (1 + tone.Overtones.size());
        }
        return *slot;
    }

private:
    std::map<std::tuple<const MusicPiece::Voice*, long, size_t>, std::unique_ptr<Synth>> _notes;
};

// One sound of the score: a note of a voice, or (without a voice) a shaker hit.
struct Event {
    const MusicPiece::Voice* Voice;
    float Midi;
    float Seconds;
    size_t At;
    float Gain;
    float Pan;
};

// Plays a piece into its loop a few notes per step, then levels it, so that no single frame
// carries much of the work. Nothing is allocated before the first step.
class Rendering {
public:
    static constexpr size_t WorkPerStep = 500000;  // frames synthesized or mixed: a few milliseconds

    explicit Rendering(MusicPiece piece) : _piece(std::move(piece)) {}

    bool Step(std::vector<float>& samples) {
        if (!_out) {
            Begin();
            return false;
        }
        if (_next < _events.size()) {
            for (size_t work = 0; work < WorkPerStep && _next < _events.size();) work += Play(_events[_next++]);
            return false;
        }
        _out->Normalize(_piece.Peak);
        samples = _out->TakeSamples();
        return true;
    }

private:
    void Begin() {
        _out = std::make_unique<Synth>(2, _piece.Frames(), true);
        _echoDelay = static_cast<size_t>(std::lround(_piece.EchoBeats * _piece.FramesPerBeat()));
        _shaker = std::make_unique<Synth>(1, Synth::FramesOf(0.07f));
        _shaker->AddNoise({.Duration = 0.07f, .Amplitude = 1.0f, .Attack = 0.01f, .FromHz = 9000.0f, .ToHz = 7000.0f,
                           .Resonance = 0.8f, .Seed = 97});
        for (size_t b = 0; b < _piece.Bars.size(); ++b) Score(b);
    }

    size_t Play(const Event& e) {
        size_t work = 0;
        const Synth& sound = e.Voice ? _notes.Get(*e.Voice, e.Midi, e.Seconds, work) : *_shaker;
        _out->Mix(sound, e.At, e.Gain, e.Pan);
        return work + sound.Frames();
    }

    void Add(const MusicPiece::Voice* voice, float midi, float seconds, size_t at, float gain, float pan) {
        _events.push_back({voice, midi, seconds, at, gain, pan});
        if (!voice || !voice->Echoes) return;
        for (int tap = 1; tap <= _piece.EchoTaps; ++tap) {
            gain *= _piece.EchoFeedback;
            _events.push_back({voice, midi, seconds, at + _echoDelay * static_cast<size_t>(tap), gain, tap % 2 ? -0.6f : 0.6f});
        }
    }

    // The events of one bar, in the order pad, arpeggio, bass, tune, shaker.
    void Score(size_t b) {
        const MusicPiece& p = _piece;
        const MusicPiece::Bar& bar = p.Bars[b];
        const size_t beat = p.FramesPerBeat();
        const float beatSeconds = static_cast<float>(beat) / Synth::SampleRate;
        const size_t start = b * beat * static_cast<size_t>(p.BeatsPerBar);
        const auto at = [&](float beats) { return start + static_cast<size_t>(std::lround(beats * beat)); };

        // Chord notes alternate sides so the pad spreads across the stereo field.
        for (size_t i = 0; i < bar.Chord.size(); ++i)
            Add(&p.Pad, bar.Chord[i], beatSeconds * p.BeatsPerBar + p.PadTail, start, p.Pad.Gain, i % 2 ? 0.4f : -0.4f);

        if (!p.ArpeggioPattern.empty() && !bar.Chord.empty()) {
            const int steps = static_cast<int>(std::lround(p.BeatsPerBar / p.ArpeggioStep));
            for (int s = 0; s < steps; ++s) {
                const size_t index = static_cast<size_t>(p.ArpeggioPattern[s % p.ArpeggioPattern.size()]) % bar.Chord.size();
                const float beats = s * p.ArpeggioStep;
                const bool onBeat = std::fmod(beats, 1.0f) == 0.0f;
                Add(&p.Arpeggio, bar.Chord[index] + p.ArpeggioOctave, p.Arpeggio.Sound.Duration, at(beats),
                    p.Arpeggio.Gain * (onBeat ? 1.0f : 0.75f), s % 2 ? 0.45f : -0.2f);
            }
        }

        for (float beats : p.BassBeats)
            Add(&p.Bass, bar.Root, p.BassBeatsLong * beatSeconds, at(beats), p.Bass.Gain, 0.0f);

        for (const MusicPiece::Note& note : bar.Tune)
            Add(&p.Tune, note.Midi, note.Beats * beatSeconds, at(note.Beat), p.Tune.Gain, 0.15f);

        if (p.ShakerGain > 0.0f)
            for (int s = 0; s < p.BeatsPerBar; ++s) Add(nullptr, 0.0f, 0.0f, at(s + 0.5f), p.ShakerGain, 0.3f);
    }

    MusicPiece _piece;
    std::unique_ptr<Synth> _out;
    std::unique_ptr<Synth> _shaker;
    size_t _echoDelay = 0;
    NoteCache _notes;
    std::vector<Event> _events;
    size_t _next = 0;
};

}  // namespace

size_t MusicPiece::FramesPerBeat() const {
    return static_cast<size_t>(std::lround(60.0 / BeatsPerMinute * Synth::SampleRate));
}

size_t MusicPiece::Frames() const { return FramesPerBeat() * static_cast<size_t>(BeatsPerBar) * Bars.size(); }

engine::AudioClipPtr MusicPiece::Clip() const {
    auto rendering = std::make_shared<Rendering>(*this);
    return engine::AudioClip::MadeInStepsAs16Bit(Name, Synth::SampleRate, 2, Frames(),
                                                 [rendering](std::vector<float>& samples) { return rendering->Step(samples); });
}

}  // namespace content
