/*
 * Opens the room screen: on creation it asks the catalogue for the player's room and instantiates
 * its template, falling back to the plain backdrop when that fails. Music waits for OnStart, and
 * the loading screen is raised by an event.
 */
#include "game/meta/MetaManager.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Log.h"
#include "game/core/SoundManager.h"
#include "game/core/events/CoreEvents.h"
#include "game/meta/LivingRoomList.h"
#include "game/meta/RoomManager.h"
#include "game/progress/PlayerManager.h"

namespace Core::MainMenu {

using Core::Events::CoreEvents;

void MetaManager::OnCreate() { LoadCurPlayerLivingRoom(); }

void MetaManager::OnActivate() {
    CoreEvents::OnInGameSceneStartedLoading.AddListener(this, &MetaManager::OnInGameSceneStartedLoading);
}
void MetaManager::OnDeactivate() {
    CoreEvents::OnInGameSceneStartedLoading.RemoveListener(this, &MetaManager::OnInGameSceneStartedLoading);
}

void MetaManager::OnStart() {
    if (SoundManager* sounds = SoundManager::Instance) sounds->PlayMusic(Musics::MetaMusic);
}

void MetaManager::LoadCurPlayerLivingRoom() {
    // The list is searched for in the world, so this does not depend on LivingRoomList::Instance
    // having been set yet.
    _livingRoomList = GetWorld().FindObjectOfType<LivingRoomList>();
    const int room = PlayerManager::Instance ? PlayerManager::Instance->GetCurrentMetaGame() : PlayerManager::FirstLivingRoomIndex;
    // This call also makes the room the catalogue's current one, on which its camera animation and
    // speeches depend.
    const std::string prefab = _livingRoomList ? _livingRoomList->GetLivingRoomPrefab(room) : std::string();
    engine::SceneObject* built = prefab.empty() ? nullptr : GetWorld().Instantiate(prefab);
    // A template counts as a room only with a RoomManager on its root object.
    if (built && built->GetComponent<RoomManager>()) return;
    engine::Log::Error("Room " + std::to_string(room) + " cannot be shown; the room screen opens without it");
    // An object that turned out not to be a room is removed so that it does not stand in front of
    // the backdrop.
    if (built) GetWorld().Destroy(*built);
    if (engine::SceneObject* plain = PlainBackdrop.Get()) plain->SetActive(true);
}

void MetaManager::OnInGameSceneStartedLoading() {
    if (engine::SceneObject* loading = LoadingScreenCanvas.Get()) loading->SetActive(true);
}

}  // namespace Core::MainMenu
