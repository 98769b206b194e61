/*
 * Creates one clip for each sound and music piece, keeps them in arrays indexed by enum value, and
 * hands them to a SoundManager's fields. Shared() builds the only instance on its first call.
 */
#include "content/sounds/SoundLibrary.h"

#include "content/sounds/EffectSounds.h"
#include "content/sounds/MusicSounds.h"
#include "game/core/SoundManager.h"

namespace content {

using Core::Musics;
using Core::Sounds;

const SoundLibrary& SoundLibrary::Shared() {
    static const SoundLibrary library;
    return library;
}

// The music list must follow the order of Core::Musics, because Music() uses the enum value as its
// index.
SoundLibrary::SoundLibrary() : _music{MusicSounds::InGameMusic(), MusicSounds::MetaMusic()} {
    // Casting the index relies on Core::Sounds counting up from zero without gaps.
    for (size_t i = 0; i < EffectCount; ++i) _effects[i] = EffectSounds::Make(static_cast<Sounds>(i));
}

void SoundLibrary::AssignTo(Core::SoundManager& manager) const {
    manager.CardOpenLongSFX = Effect(Sounds::CardOpenLongSFX);
    manager.CardOpenShortSFX = Effect(Sounds::CardOpenShortSFX);
    manager.GameFailSFX = Effect(Sounds::GameFailSFX);
    manager.GoldIncomeSFX = Effect(Sounds::GoldIncomeSFX);
    manager.NewItemAppearSFX = Effect(Sounds::NewItemAppearSFX);
    manager.WinSFX = Effect(Sounds::WinSFX);
    manager.ComboMerge = Effect(Sounds::ComboMerge);
    manager.CardComplete2048 = Effect(Sounds::CardComplete2048);
    manager.WildCardCollect = Effect(Sounds::WildCardCollect);
    manager.PutInSlot = Effect(Sounds::PutInSlot);
    manager.Discard = Effect(Sounds::Discard);
    manager.InGameMusic = Music(Musics::InGameMusic);
    manager.MetaMusic = Music(Musics::MetaMusic);
}

}  // namespace content
