#pragma once
#include "game/cards/LevelData.h"

namespace LevelTools {

// A whole level file: the game's own level record.
using LevelRecord = LevelEditors::SavingSystem::LevelData;

}  // namespace LevelTools
