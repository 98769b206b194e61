/*
 * Shows the wild card hint when a wild card is added or when TutManager starts it after the deal.
 * Both paths meet in DoTutorial, where the saved flag stops a repeat.
 */
#include "game/tutorials/WildCardTut.h"

#include "engine/core/Transform.h"
#include "game/cards/WildCardSlot.h"
#include "game/core/events/CoreEvents.h"
#include "game/tutorials/TutManager.h"

namespace Tutorials {

using Core::Events::CoreEvents;

void WildCardTut::OnActivate() { CoreEvents::OnWildCardAdded.AddListener(this, &WildCardTut::OnWildCardAdded); }
void WildCardTut::OnDeactivate() { CoreEvents::OnWildCardAdded.RemoveListener(this, &WildCardTut::OnWildCardAdded); }

// The amount is ignored; the flag alone decides.
void WildCardTut::OnWildCardAdded(int) { DoTutorial(); }

void WildCardTut::DoTutorial() {
    TutManager* manager = TutManager::Instance;
    if (!manager || manager->IsFirstWildCardGiven()) return;
    manager->SetFirstWildCardAsGiven();
    if (Cards::WildCardSlot* slot = WildCardSlot.Get()) ShowAt(slot->GetTransform().Position());
}

}  // namespace Tutorials
