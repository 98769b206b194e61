#pragma once
#include "game/ui/ingame/texts/CounterTmp.h"

namespace UI::InGame::Texts {

// The win screen's "+460": the gold the level has paid, written when the screen is shown.
class LevelGoldEarnedTmp : public CounterTmp {
public:
    void SetGoldEarned(int gold);
};

}  // namespace UI::InGame::Texts
