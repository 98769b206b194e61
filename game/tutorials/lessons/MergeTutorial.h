#pragma once
#include "game/tutorials/Tutorial.h"

namespace Cards {
class Card;
}

namespace Tutorials {

// Lesson 1: a card into the first hand slot, then five cards merged into it one after another
// in that one slot; the streak they make earns the wild card of the next lesson.
class MergeTutorial : public Tutorial {
public:
    static constexpr int LastMergeStep = 6;

    void DoTutorial() override;

private:
    void OnPutInHandSlot();
    void OnMergedTo(Cards::Card* target);
    // From the next step's card to the card in the slot, or away when there is none.
    void UpdateFinger();
};

}  // namespace Tutorials
