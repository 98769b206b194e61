/*
 * Plays the tutorial as a chain of transitions run by GoToNextTut. OnCreate starts the first, and
 * each lesson's OnThisTutorialFinished event starts the next, which waits, clears the table and
 * activates the following lesson with its panel. After the last lesson the same routine shows the
 * closing panel and ends the tutorial. Meanwhile the player's own counts wait in _entryWildCards
 * and _entryDiscards, filled by OnStart and handed back by GiveStockBack at the end or on
 * destruction.
 */
#include "game/tutorials/TutorialManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/cards/DeckManager.h"
#include "game/cards/HandSlotManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/core/events/TutorialManagerEvents.h"
#include "game/progress/PlayerManager.h"
#include "game/progress/SavingSystem.h"
#include "game/progress/TutorialData.h"
#include "game/tutorials/TutorialFinger.h"

namespace Tutorials {

using Core::Events::CoreEvents;
using Core::SavingSystems::SavingSystem;

namespace {
// Each of the objects is active exactly when it bears the chosen one's name.
void ActivateByName(std::initializer_list<const engine::Ref<engine::SceneObject>*> objects, const engine::SceneObject* chosen) {
    // A null choice switches all the objects off, as GoToNextTut does with the lessons at the end;
    // unset references are passed over.
    for (const auto* ref : objects)
        if (engine::SceneObject* object = ref->Get()) object->SetActive(chosen && object->Name == chosen->Name);
}
}  // namespace

void TutorialManager::OnCreate() {
    Instance = this;
    _myTutorialManagerEvents = GetComponent<Events::TutorialManagerEvents>();
    _handSlotManager = GetWorld().FindObjectOfType<Cards::HandSlotManager>();
    _deckManager = GetWorld().FindObjectOfType<Cards::DeckManager>();
    _transition = StartRoutine(GoToNextTut());
}

void TutorialManager::OnStart() {
    // Once the scene listens, so the counters show the lessons' empty stock.
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) {
        // The counts have to be read before the setters below put them to zero.
        _entryWildCards = player->GetWildCards();
        _entryDiscards = player->GetDiscards();
        player->LendStock();
        player->SetWildCards(0);
        player->SetDiscards(0);
    }
    CoreEvents::OnTutorialStarted.Invoke();
}

void TutorialManager::OnActivate() {
    Instance = this;
    if (Events::TutorialManagerEvents* events = _myTutorialManagerEvents.Get())
        events->OnThisTutorialFinished.AddListener(this, &TutorialManager::OnThisTutorialFinished);
}

void TutorialManager::OnDeactivate() {
    if (Events::TutorialManagerEvents* events = _myTutorialManagerEvents.Get())
        events->OnThisTutorialFinished.RemoveListener(this, &TutorialManager::OnThisTutorialFinished);
    // Cleared only if it still points here, so a manager that has taken over in the meantime stays
    // registered.
    if (Instance == this) Instance = nullptr;
}

void TutorialManager::OnDestroy() { GiveStockBack(false); }

void TutorialManager::ShowWithFinger(const glm::vec3& startVal, const glm::vec3& endVal) {
    if (Tutorials::TutorialFinger* finger = TutorialFinger.Get()) finger->ShowWithFinger(startVal, endVal);
}

void TutorialManager::StopShowWithFinger() {
    if (Tutorials::TutorialFinger* finger = TutorialFinger.Get()) finger->Kill();
}

void TutorialManager::ActivateTut(const engine::SceneObject* tutToActivate) {
    ActivateByName({&MergeTut, &WildCardTut, &DiscardTut, &DeckTut, &Complete2048Tut}, tutToActivate);
}

void TutorialManager::ActivateTutInfo(const engine::SceneObject* tutInfoToActivate) {
    ActivateByName({&TutorialMergeInfo, &TutorialWildCardInfo, &TutorialDiscardInfo, &TutorialDeckInfo, &Tutorial2048Info,
                    &Tutorial2048ComboInfo},
                   tutInfoToActivate);
}

void TutorialManager::OnThisTutorialFinished(Tutorial*) {
    // A transition still under way is dropped first. If a lesson reports its end again one second
    // into the wait, the wait starts over and the index still advances only once.
    StopRoutine(_transition);
    _transition = StartRoutine(GoToNextTut());
}

engine::Routine TutorialManager::GoToNextTut() {
    CoreEvents::OnTutorialTransitionStarted.Invoke();
    co_await engine::Seconds{TransitionSeconds};
    engine::Tweens::CompleteAll();
    if (Cards::HandSlotManager* row = _handSlotManager.Get()) row->UnlockHandSlots();
    // The table is cleared before the next lesson is activated, because a lesson lays itself out
    // when it starts. DeckTutorial adds its cards to the deck there, and emptying the deck
    // afterwards would take them away.
    if (Cards::DeckManager* deck = _deckManager.Get()) deck->EmptyDeck();
    ++_currentTutIndex;
    if (Cards::HandSlotManager* row = _handSlotManager.Get()) row->ResetHandSlots();

    const engine::Ref<engine::SceneObject>* lessons[] = {&MergeTut, &WildCardTut, &DiscardTut, &DeckTut, &Complete2048Tut};
    const engine::Ref<engine::SceneObject>* panels[] = {&TutorialMergeInfo, &TutorialWildCardInfo, &TutorialDiscardInfo,
                                                        &TutorialDeckInfo, &Tutorial2048Info};
    // The index counts from 1: the first transition makes it 1 and picks MergeTut, 5 picks
    // Complete2048Tut, and 6 falls through to the closing panel.
    if (_currentTutIndex <= static_cast<int>(std::size(lessons))) {
        ActivateTut(lessons[_currentTutIndex - 1]->Get());
        ActivateTutInfo(panels[_currentTutIndex - 1]->Get());
        CoreEvents::OnTutorialTransitionFinished.Invoke();
        co_return;
    }
    ActivateTut(nullptr);
    ActivateTutInfo(Tutorial2048ComboInfo.Get());
    co_await engine::Seconds{ClosingSeconds};
    GiveStockBack(true);
    CoreEvents::OnTutorialFinished.Invoke();
    CoreEvents::OnTutorialTransitionFinished.Invoke();
}

void TutorialManager::GiveStockBack(bool finished) {
    Core::PlayerManager* player = Core::PlayerManager::Instance;
    // The entry counts mean something only once OnStart has lent the stock; this check keeps a
    // manager destroyed earlier from returning its initial zeros.
    if (!player || !player->IsStockLent()) return;
    int wildCards = _entryWildCards;
    int discards = _entryDiscards;
    if (finished) {
        Core::SavingSystems::TutorialData flags = SavingSystem::LoadTutorialData().value_or(Core::SavingSystems::TutorialData{});
        // The top-up raises each count to a minimum and does not add to it: entering with 0 wild
        // cards and 5 discards gives back 2 and 5. Once the flag is saved, later runs return the
        // entry counts unchanged.
        if (!flags.IsStartingStockGiven) {
            wildCards = std::max(wildCards, StartingWildCards);
            discards = std::max(discards, StartingDiscards);
            flags.IsStartingStockGiven = true;
            SavingSystem::SaveTutorialData(flags);
        }
    }
    player->ReturnStock(wildCards, discards);
}

}  // namespace Tutorials
