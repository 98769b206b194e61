// Room files as the room screen reads them: any text gives a room or nothing, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "content/rooms/RoomFile.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    content::RoomFile::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    return 0;
}
