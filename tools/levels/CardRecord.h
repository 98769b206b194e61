#pragma once
#include "game/cards/LevelData.h"

namespace LevelTools {

// One card laid out on the table: the game's own level record.
using CardRecord = LevelEditors::SavingSystem::CardData;

}  // namespace LevelTools
