#pragma once
#include "game/tutorials/Tutorial.h"

namespace Tutorials {

// Lesson 3: a card the player cannot use goes onto the discard slot; the lesson gives the
// discard it spends.
class DiscardTutorial : public Tutorial {
public:
    void DoTutorial() override;

private:
    void OnDestroyed();
};

}  // namespace Tutorials
