/*
 * Shows the player's wild card stock: read from the player once at creation, then taken from the
 * count each change event carries.
 */
#include "game/ui/ingame/texts/RemainingWildCardTMP.h"

#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"

namespace UI::InGame::Texts {

using Core::Events::CoreEvents;

void RemainingWildCardTMP::OnCreate() {
    // The label has to be found before the first write; without a player that write is left out.
    CounterTmp::OnCreate();
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) WriteCount(player->GetWildCards());
}

void RemainingWildCardTMP::OnActivate() { CoreEvents::OnRemainingWildCardSet.AddListener(this, &RemainingWildCardTMP::OnRemainingWildCardSet); }

void RemainingWildCardTMP::OnDeactivate() { CoreEvents::OnRemainingWildCardSet.RemoveListener(this, &RemainingWildCardTMP::OnRemainingWildCardSet); }

void RemainingWildCardTMP::OnRemainingWildCardSet(int count) { WriteCount(count); }

}  // namespace UI::InGame::Texts
