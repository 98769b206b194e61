#pragma once
#include "game/tutorials/Tutorial.h"

namespace Cards {
class Card;
}

namespace Tutorials {

// Lesson 4: the deck holds a 1024 under a 512; the 512 it turns up goes onto the 512 in hand.
class DeckTutorial : public Tutorial {
public:
    static constexpr int BottomCardTypeID = 10;  // 1024
    static constexpr int TopCardTypeID = 9;      // 512

    void DoTutorial() override;

private:
    void OnMergedTo(Cards::Card* target);
};

}  // namespace Tutorials
