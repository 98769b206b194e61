#pragma once
#include <cstddef>

#include "engine/audio/AudioClip.h"
#include "game/core/Sounds.h"

namespace content {

// The eleven sound effects: short, mono, each peaking below full scale so that several can
// overlap without clipping. A clip knows its length at once and is synthesized (in a
// millisecond or two) the first time it is played.
class EffectSounds {
public:
    static constexpr size_t Count = 11;
    // Every effect fades to silence over its last moments, whatever its notes do there.
    static constexpr float EndFadeSeconds = 0.015f;

    EffectSounds() = delete;
    // Null for a value that names no effect.
    static engine::AudioClipPtr Make(Core::Sounds sound);
};

}  // namespace content
