#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/tutorials/TutorialCardData.h"

namespace Cards {
class DeckManager;
class DiscardSlot;
class HandSlotManager;
class WildCardSlot;
}  // namespace Cards
namespace Tutorials::Events {
class TutorialManagerEvents;
}

namespace Tutorials {

// One lesson of the tutorial scene. It lays out its cards from the placeholders below it when
// its turn comes, lets only the current step's cards move, and reports its end when the last
// step is done. Its cards leave with it.
class Tutorial : public engine::Component {
public:
    // --- set in the scene
    std::string CardPrefab;
    int TutorialSteps = 1;

    int CurrentStep = 1;
    // The lesson's placeholders, in the order their cards were made (a lesson may sort them).
    std::vector<engine::Ref<TutorialCardData>> TutorialCards;

    // The scene's table, found when created.
    engine::Ref<Cards::DeckManager> DeckManager;
    engine::Ref<Cards::WildCardSlot> WildCardSlot;
    engine::Ref<Cards::DiscardSlot> DiscardSlot;
    engine::Ref<Cards::HandSlotManager> HandSlotManager;

    // The lesson lays itself out.
    virtual void DoTutorial() {}
    // Makes the placeholder's card face up where it says; a card of a later step is locked.
    void CreateTutorialCard(TutorialCardData& tutorialCardData);
    // One step on; after the last one the lesson reports its end, otherwise the new step's
    // card is unlocked.
    void ProceedToNextStep();

protected:
    // The placeholders below the lesson, in the scene's order.
    std::vector<TutorialCardData*> Placeholders() const;
    // The card of the entry at this position of TutorialCards, or null.
    Cards::Card* CardAt(size_t entry) const;
    void ShowWithFinger(const glm::vec3& from, const glm::vec3& to) const;
    void StopShowWithFinger() const;

    // Finds the scene's table and its tutorial manager's channel.
    void OnCreate() override;
    // The first time the lesson's turn comes.
    void OnStart() override;
    // Its turn is over: its cards go.
    void OnDeactivate() override;

private:
    engine::Ref<Events::TutorialManagerEvents> _tutorialManagerEvents;
};

}  // namespace Tutorials
