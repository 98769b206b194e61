#pragma once

namespace Cards {

// Why a level was lost. The fail screen says it; a level the player left shows no fail screen.
enum class LevelFailReason {
    Restarted,    // the player confirmed a restart
    NoMovesLeft,  // the player gave up at a dead end
    BombWentOff,  // a bomb's counter reached 0
    Left,         // the player left the level for the room screen or the lessons
};

}  // namespace Cards
