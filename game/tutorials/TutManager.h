#pragma once
#include "engine/core/Component.h"
#include "game/progress/TutorialData.h"

namespace Tutorials {

class MergeTut;
class DeckTut;
class DiscardTut;
class WildCardTut;

// The hints of the level scene: when the deal is over it starts the hint of the level the
// player has reached, and it keeps the once-only flags of the tutorial file.
class TutManager : public engine::Component {
public:
    static constexpr int MergeTutLevel = 1;
    static constexpr int DeckTutLevel = 5;
    static constexpr int DiscardTutLevel = 10;

    // The hints of the running level scene; null when there is none.
    static inline TutManager* Instance = nullptr;

    bool IsFirstWildCardGiven() const { return _tutorialData.IsFirstWildCardGiven; }
    bool IsFirst2048Given() const { return _tutorialData.IsFirst2048Given; }
    // Each sets its flag and saves the tutorial file at once.
    void SetFirstWildCardAsGiven();
    void SetFirst2048AsGiven();

protected:
    // Finds the hints beside it, becomes the instance and reads the tutorial file.
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void OnCardDeliveringFinished();

    Core::SavingSystems::TutorialData _tutorialData;
    MergeTut* _mergeTut = nullptr;
    DeckTut* _deckTut = nullptr;
    DiscardTut* _discardTut = nullptr;
    WildCardTut* _wildCardTut = nullptr;
};

}  // namespace Tutorials
