#pragma once
#include "game/cards/LevelFailReason.h"
#include "game/ui/ingame/texts/CounterTmp.h"

namespace UI::InGame::Texts {

// The fail screen's line that says why the level was lost, written when the screen is shown.
class LevelFailReasonTmp : public CounterTmp {
public:
    static constexpr const char* BombText = "The bomb went off";
    static constexpr const char* NoMovesLeftText = "No moves left";
    static constexpr const char* RestartedText = "You restarted the level";

    static const char* TextOf(Cards::LevelFailReason reason);
    void SetReason(Cards::LevelFailReason reason);
};

}  // namespace UI::InGame::Texts
