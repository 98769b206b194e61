#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/tutorials/Tut.h"

namespace engine {
class SceneObject;
}
namespace Cards {
class Card;
}

namespace Tutorials {

// The first 2048 a player ever makes explains the 2048 rewards on two panels, once per player:
// the first for 3 s, the second for 3 s and then until the next press.
class CardCompleteTut : public Tut {
public:
    static constexpr float InfoSeconds = 3.0f;

    // --- set in the scene
    engine::Ref<engine::SceneObject> Tut2048Info;
    engine::Ref<engine::SceneObject> Tut2048ComboInfo;

    // Nothing once the hint has run; otherwise the flag is saved first, then the panels show.
    void DoTutorial() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnPreCardComplete(Cards::Card* card);
    engine::Routine ShowPanels();
};

}  // namespace Tutorials
