/*
 * Takes the deck, the wild card slot and the discard slot out of play at the start for a player
 * not yet ready for them. Without a player manager they stay as they are.
 */
#include "game/tutorials/SlotManager.h"

#include "engine/core/SceneObject.h"
#include "game/cards/DeckManager.h"
#include "game/cards/WildCardSlot.h"
#include "game/progress/PlayerManager.h"
#include "game/tutorials/TutManager.h"

namespace Tutorials {

void SlotManager::OnStart() {
    const Core::PlayerManager* player = Core::PlayerManager::Instance;
    if (!player) return;
    const int n = player->GetTotalLevelsPlayed();
    // Without a TutManager the hint counts as not given, so only owned wild cards keep the slot.
    const bool given = TutManager::Instance && TutManager::Instance->IsFirstWildCardGiven();
    // Wild cards the player already owns stay usable, hint or not.
    const bool owned = player->GetWildCards() > 0;
    if (n < DeckSlotActivateLevel)
        if (Cards::DeckManager* deck = DeckSlot.Get()) deck->Disable();
    if (!given && !owned)
        if (Cards::WildCardSlot* slot = WildCardSlot.Get()) slot->Disable();
    if (n < DiscardSlotActivateLevel)
        if (engine::SceneObject* discard = DiscardSlot.Get()) discard->SetActive(false);
}

}  // namespace Tutorials
