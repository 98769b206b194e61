#pragma once
#include <array>

#include "content/sounds/EffectSounds.h"
#include "engine/audio/AudioClip.h"
#include "game/core/Sounds.h"

namespace Core {
class SoundManager;
}

namespace content {

// The game's clips, made once per process: the effects at once, the music when first played.
class SoundLibrary {
public:
    static constexpr size_t EffectCount = EffectSounds::Count;

    static const SoundLibrary& Shared();

    const engine::AudioClipPtr& Effect(Core::Sounds sound) const { return _effects.at(static_cast<size_t>(sound)); }
    const engine::AudioClipPtr& Music(Core::Musics music) const { return _music.at(static_cast<size_t>(music)); }
    // Gives the manager its authored clips.
    void AssignTo(Core::SoundManager& manager) const;

private:
    SoundLibrary();

    std::array<engine::AudioClipPtr, EffectCount> _effects;
    std::array<engine::AudioClipPtr, 2> _music;
};

}  // namespace content
