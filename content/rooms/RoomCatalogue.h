#pragma once
#include <memory>
#include <string>

#include "content/rooms/RoomFile.h"
#include "game/meta/LivingRoomMetaData.h"

namespace content {

// The three rooms as the game ships them: their templates ("Rooms/Room1" ...) made from the
// room files, their intro speech templates and their catalogue entries.
class RoomCatalogue {
public:
    static constexpr int RoomCount = 3;

    static std::string TemplatePath(int livingRoomIndex) { return RoomFile::PathOf(livingRoomIndex); }
    static std::string SpeechPath(int livingRoomIndex, int speech);
    static void RegisterTemplates();
    // The room file as it stands now, read again only when its text has changed; null when it
    // cannot be used (logged once per text).
    static std::shared_ptr<const RoomFile> Room(int livingRoomIndex);
    // The catalogue entry of a room on a screen of this width over height; without a usable
    // file, the entry names no room.
    static Core::MainMenu::LivingRoomMetaData MetaDataOf(int livingRoomIndex, float aspect);
};

}  // namespace content
