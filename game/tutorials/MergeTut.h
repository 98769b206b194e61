#pragma once
#include "engine/core/Ref.h"
#include "game/tutorials/Tut.h"

namespace engine {
class SceneObject;
}
namespace Cards {
class Card;
class HandSlot;
}  // namespace Cards

namespace Tutorials {

class TutorialFinger;

// The very first level's guided merge: one open hand slot, the finger from a 2 to it, then a
// second 2, a 4 and an 8 merged into it. The other slots stay locked for the whole level.
class MergeTut : public Tut {
public:
    // --- set in the scene
    engine::Ref<TutorialFinger> Finger;
    engine::Ref<engine::SceneObject> MergeInfo;
    engine::Ref<engine::SceneObject> EndGameInfo;

    void DoTutorial() override;

private:
    void NextTutorialStep();
    void OnMergedTo(Cards::Card* target);
    // The first table card of that value, or null.
    static Cards::Card* FirstTableCardOfType(int typeID);
    void ShowDragToSlot(const Cards::Card& card);

    int _tutorialStep = 1;
    engine::Ref<Cards::HandSlot> _firstHandSlot;
};

}  // namespace Tutorials
