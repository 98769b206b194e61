#pragma once

namespace content {

// Registers "Core/SoundManager": the manager with its looping music source and the game's clips.
void RegisterSoundManagerTemplate();

}  // namespace content
