/*
 * Answers a completed card, while active, with two panels shown in turn by a routine. The
 * manager's flag decides whether the routine starts, and without a manager nothing is shown.
 */
#include "game/tutorials/CardCompleteTut.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/core/events/CardEvents.h"
#include "game/tutorials/TutManager.h"

namespace Tutorials {

using Cards::Events::CardEvents;

namespace {
void SetShown(const engine::Ref<engine::SceneObject>& panel, bool shown) {
    if (engine::SceneObject* object = panel.Get()) object->SetActive(shown);
}
}  // namespace

void CardCompleteTut::OnActivate() { CardEvents::OnPreCardComplete.AddListener(this, &CardCompleteTut::OnPreCardComplete); }
void CardCompleteTut::OnDeactivate() {
    CardEvents::OnPreCardComplete.RemoveListener(this, &CardCompleteTut::OnPreCardComplete);
}

void CardCompleteTut::OnPreCardComplete(Cards::Card*) { DoTutorial(); }

void CardCompleteTut::DoTutorial() {
    TutManager* manager = TutManager::Instance;
    if (!manager || manager->IsFirst2048Given()) return;
    // Set before the routine starts, so another card completed while the panels are up does not
    // start a second showing.
    manager->SetFirst2048AsGiven();
    StartRoutine(ShowPanels());
}

engine::Routine CardCompleteTut::ShowPanels() {
    SetShown(Tut2048Info, true);
    co_await engine::Seconds{InfoSeconds};
    SetShown(Tut2048Info, false);
    SetShown(Tut2048ComboInfo, true);
    // Presses are looked for only after this wait, so one made during it does not close the panel.
    co_await engine::Seconds{InfoSeconds};
    while (!GetWorld().GetInput().AnyKeyDownThisFrame()) co_await engine::NextFrame{};
    SetShown(Tut2048ComboInfo, false);
}

}  // namespace Tutorials
