/*
 * Maps the reason for a lost level to a fixed line and writes it through the base counter.
 */
#include "game/ui/ingame/texts/LevelFailReasonTmp.h"

namespace UI::InGame::Texts {

const char* LevelFailReasonTmp::TextOf(Cards::LevelFailReason reason) {
    switch (reason) {
        case Cards::LevelFailReason::BombWentOff: return BombText;
        case Cards::LevelFailReason::NoMovesLeft: return NoMovesLeftText;
        case Cards::LevelFailReason::Restarted:
        case Cards::LevelFailReason::Left: break;
    }
    // Reasons that break out of the switch end here, so the result is never null.
    return RestartedText;
}

void LevelFailReasonTmp::SetReason(Cards::LevelFailReason reason) { Write(TextOf(reason)); }

}  // namespace UI::InGame::Texts
