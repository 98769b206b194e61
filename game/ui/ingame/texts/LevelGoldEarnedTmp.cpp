/*
 * Writes the gold with a plus sign, so 460 reads "+460".
 */
#include "game/ui/ingame/texts/LevelGoldEarnedTmp.h"

namespace UI::InGame::Texts {

void LevelGoldEarnedTmp::SetGoldEarned(int gold) { Write("+" + std::to_string(gold)); }

}  // namespace UI::InGame::Texts
