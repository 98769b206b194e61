/*
 * Shows the player's discard stock: read from the player once at creation, then taken from the
 * count each change event carries.
 */
#include "game/ui/ingame/texts/RemainingDiscardTMP.h"

#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"

namespace UI::InGame::Texts {

using Core::Events::CoreEvents;

void RemainingDiscardTMP::OnCreate() {
    // The label has to be found before the first write; without a player that write is left out.
    CounterTmp::OnCreate();
    if (Core::PlayerManager* player = Core::PlayerManager::Instance) WriteCount(player->GetDiscards());
}

void RemainingDiscardTMP::OnActivate() { CoreEvents::OnRemainingDiscardSet.AddListener(this, &RemainingDiscardTMP::OnRemainingDiscardSet); }

void RemainingDiscardTMP::OnDeactivate() { CoreEvents::OnRemainingDiscardSet.RemoveListener(this, &RemainingDiscardTMP::OnRemainingDiscardSet); }

void RemainingDiscardTMP::OnRemainingDiscardSet(int count) { WriteCount(count); }

}  // namespace UI::InGame::Texts
