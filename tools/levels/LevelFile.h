#pragma once
#include "game/cards/LevelFile.h"
#include "tools/levels/LevelRecord.h"

namespace LevelTools {

// The tools read and write level files through the game's one level file writer.
using LevelFile = LevelEditors::SavingSystem::LevelFile;

}  // namespace LevelTools
