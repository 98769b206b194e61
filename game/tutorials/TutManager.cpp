#include "game/tutorials/TutManager.h"

#include "game/core/events/CardManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/SavingSystem.h"
#include "game/tutorials/DeckTut.h"
#include "game/tutorials/DiscardTut.h"
#include "game/tutorials/MergeTut.h"
#include "game/tutorials/WildCardTut.h"

namespace Tutorials {

using Cards::Events::CardManagerEvents;
using Core::SavingSystems::SavingSystem;

void TutManager::OnCreate() {
    _discardTut = GetComponent<DiscardTut>();
    _deckTut = GetComponent<DeckTut>();
    _wildCardTut = GetComponent<WildCardTut>();
    Instance = this;
    // The whole record, so a save here keeps what the tutorial scene wrote.
    if (auto saved = SavingSystem::LoadTutorialData()) _tutorialData = *saved;
    _mergeTut = GetComponent<MergeTut>();
}

void TutManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void TutManager::OnActivate() {
    CardManagerEvents::OnCardDeliveringFinished.AddListener(this, &TutManager::OnCardDeliveringFinished);
}
void TutManager::OnDeactivate() {
    CardManagerEvents::OnCardDeliveringFinished.RemoveListener(this, &TutManager::OnCardDeliveringFinished);
}

void TutManager::SetFirstWildCardAsGiven() {
    _tutorialData.IsFirstWildCardGiven = true;
    SavingSystem::SaveTutorialData(_tutorialData);
}

void TutManager::SetFirst2048AsGiven() {
    _tutorialData.IsFirst2048Given = true;
    SavingSystem::SaveTutorialData(_tutorialData);
}

void TutManager::OnCardDeliveringFinished() {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    if (!player) return;
    Tut* hint = nullptr;
    switch (player->GetTotalLevelsPlayed()) {
        case MergeTutLevel: hint = _mergeTut; break;
        case DeckTutLevel: hint = _deckTut; break;
        case DiscardTutLevel: hint = _discardTut; break;
        default: break;
    }
    // Wild cards owned without the hint ever shown (the tutorial gives some): the hint now,
    // unless this level has a hint of its own; the wild card hint then waits for a later level.
    if (!hint && !IsFirstWildCardGiven() && player->GetWildCards() > 0) hint = _wildCardTut;
    if (hint) hint->DoTutorial();
}

}  // namespace Tutorials
