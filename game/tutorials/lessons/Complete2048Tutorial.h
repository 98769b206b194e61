#pragma once
#include "game/tutorials/Tutorial.h"

namespace Cards {
class Card;
}

namespace Tutorials {

// Lesson 5: two 1024s merged into a 2048, which completes and leaves play.
class Complete2048Tutorial : public Tutorial {
public:
    void DoTutorial() override;

private:
    void OnMergedTo(Cards::Card* target);
};

}  // namespace Tutorials
