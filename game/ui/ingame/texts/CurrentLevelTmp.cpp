/*
 * Writes the level line at creation and again on each player-loaded event heard while active.
 */
#include "game/ui/ingame/texts/CurrentLevelTmp.h"

#include "game/core/events/CoreEvents.h"
#include "game/progress/PlayerManager.h"

namespace UI::InGame::Texts {

using Core::Events::CoreEvents;

void CurrentLevelTmp::OnCreate() {
    // The base must find the label first, or the write below would reach nothing. With no player
    // yet, the text waits for the event.
    CounterTmp::OnCreate();
    OnPlayerLoaded();
}

void CurrentLevelTmp::OnActivate() { CoreEvents::OnPlayerLoaded.AddListener(this, &CurrentLevelTmp::OnPlayerLoaded); }

void CurrentLevelTmp::OnDeactivate() { CoreEvents::OnPlayerLoaded.RemoveListener(this, &CurrentLevelTmp::OnPlayerLoaded); }

void CurrentLevelTmp::OnPlayerLoaded() {
    if (Core::PlayerManager* player = Core::PlayerManager::Instance)
        Write(LevelText + std::to_string(player->GetTotalLevelsPlayed()));
}

}  // namespace UI::InGame::Texts
