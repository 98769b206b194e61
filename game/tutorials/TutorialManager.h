#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class SceneObject;
}
namespace Cards {
class DeckManager;
class HandSlotManager;
}  // namespace Cards
namespace Tutorials::Events {
class TutorialManagerEvents;
}

namespace Tutorials {

class Tutorial;
class TutorialFinger;

// Plays the tutorial scene's five lessons one after another, clearing the table between them,
// then shows the closing panel and reports the tutorial finished. The lessons play with a
// stock of their own; the player's saved stock is kept, and the first finished tutorial tops
// it up to StartingWildCards and StartingDiscards.
class TutorialManager : public engine::Component {
public:
    static constexpr float TransitionSeconds = 1.5f;
    static constexpr float ClosingSeconds = 3.0f;
    static constexpr int StartingWildCards = 2;
    static constexpr int StartingDiscards = 2;

    // The running tutorial; null when there is none.
    static inline TutorialManager* Instance = nullptr;

    // --- set in the scene
    engine::Ref<Tutorials::TutorialFinger> TutorialFinger;
    engine::Ref<engine::SceneObject> MergeTut, WildCardTut, DiscardTut, DeckTut, Complete2048Tut;
    engine::Ref<engine::SceneObject> TutorialMergeInfo, TutorialWildCardInfo, TutorialDiscardInfo, TutorialDeckInfo,
        Tutorial2048Info, Tutorial2048ComboInfo;

    void ShowWithFinger(const glm::vec3& startVal, const glm::vec3& endVal);
    void StopShowWithFinger();
    // Exactly the lesson, or the panel, of that name is active.
    void ActivateTut(const engine::SceneObject* tutToActivate);
    void ActivateTutInfo(const engine::SceneObject* tutInfoToActivate);

protected:
    // Becomes the tutorial and begins the first transition.
    void OnCreate() override;
    // Lends the player's stock out, empties the lessons' stock and says the tutorial has begun.
    void OnStart() override;
    void OnActivate() override;
    void OnDeactivate() override;
    // Left before the end: the player's stock comes back as it was.
    void OnDestroy() override;

private:
    engine::Routine GoToNextTut();
    void OnThisTutorialFinished(Tutorial* tutorial);
    void GiveStockBack(bool finished);

    int _currentTutIndex = 0;
    int _entryWildCards = 0;
    int _entryDiscards = 0;
    engine::Ref<Cards::HandSlotManager> _handSlotManager;
    engine::Ref<Cards::DeckManager> _deckManager;
    engine::Ref<Events::TutorialManagerEvents> _myTutorialManagerEvents;
    engine::RoutineHandle _transition;
};

}  // namespace Tutorials
