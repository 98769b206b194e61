/*
 * Looks up a room's authored data by its 1-based id. Handing out a template path also records that
 * room as the current one, and the other lookups answer from that record, so they give null or
 * empty results until a path has been fetched.
 */
#include "game/meta/LivingRoomList.h"

#include "engine/anim/AnimatorController.h"

namespace Core::MainMenu {

std::string LivingRoomList::GetLivingRoomPrefab(int livingRoomId) {
    // The range is checked before the record changes: with three rooms, id 4 returns an empty path
    // and the room handed out earlier stays current.
    if (livingRoomId < 1 || livingRoomId - 1 >= static_cast<int>(LivingRoomMetaDatas.size())) return {};
    _currentRoom = livingRoomId;
    return LivingRoomMetaDatas[static_cast<size_t>(livingRoomId - 1)].Room;
}

const LivingRoomMetaData* LivingRoomList::GetCurrentMetaData() const {
    if (_currentRoom < 1 || _currentRoom > static_cast<int>(LivingRoomMetaDatas.size())) return nullptr;
    return &LivingRoomMetaDatas[static_cast<size_t>(_currentRoom - 1)];
}

std::shared_ptr<const engine::AnimatorController> LivingRoomList::GetCurrentAnimatorController() const {
    const LivingRoomMetaData* room = GetCurrentMetaData();
    return room ? room->CameraAnimatorController : nullptr;
}

std::vector<std::string> LivingRoomList::GetCurrentMetaIntroSpeeches() const {
    const LivingRoomMetaData* room = GetCurrentMetaData();
    return room ? room->MetaIntroSpeechPrefabs : std::vector<std::string>{};
}

}  // namespace Core::MainMenu
