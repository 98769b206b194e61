#pragma once
#include "game/tutorials/Tutorial.h"

namespace Cards {
class Card;
}

namespace Tutorials {

// Lesson 2: the wild card from the streak onto the card in hand, then the card it now matches
// onto it.
class WildCardTutorial : public Tutorial {
public:
    void DoTutorial() override;

private:
    void OnMergedTo(Cards::Card* target);
};

}  // namespace Tutorials
