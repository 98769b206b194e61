#pragma once
#include "engine/audio/AudioClip.h"

namespace content {

// The two pieces of background music: calm stereo loops that join seamlessly. Their clips
// know their length at once and are synthesized the first time they are played.
class MusicSounds {
public:
    MusicSounds() = delete;

    // The card table: plucked chords on a light pulse, a little lively.
    static engine::AudioClipPtr InGameMusic();
    // The living room: slow, warm pads with a music-box tune.
    static engine::AudioClipPtr MetaMusic();
};

}  // namespace content
