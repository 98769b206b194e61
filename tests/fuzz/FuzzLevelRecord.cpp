// Level files as the level driver reads them: any text gives a level or a reason, never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/Log.h"
#include "game/cards/LevelData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string why;
    LevelEditors::SavingSystem::LevelData::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz", why);
    return 0;
}
