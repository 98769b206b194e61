#pragma once
#include "content/rooms/RoomFile.h"
#include "engine/render/Texture.h"

namespace content {

// The customer whose room it is, head and shoulders in a round frame, drawn from the room
// file's colours when first shown.
class CustomerPortrait {
public:
    static constexpr int Size = 256;
    static engine::Sprite Of(const RoomFile& room);
    // The customer of the room with this index, read from its room file only when first shown:
    // a level screen holds every customer but shows one.
    static engine::Sprite OfRoom(int livingRoomIndex);
};

}  // namespace content
