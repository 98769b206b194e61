// One save file as the game reads it at start, through its own reader: any bytes in the file
// give a good record, a new start with the file set aside, or a file left alone, never a crash.
// Built once per reader; PARLOUR_SAVE_READER names the row of SaveFileReaders.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/SaveFile.h"
#include "game/progress/SaveFileReaders.h"

namespace {
const Core::SavingSystems::SaveFileReader* Reader = nullptr;
std::filesystem::path Folder;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    Reader = Core::SavingSystems::SaveFileReaders::Find(PARLOUR_SAVE_READER);
    if (!Reader) std::abort();
    // In memory where there is such a folder: a reader that saves flushes to disk, and a disk is slow.
    const std::filesystem::path memory = "/dev/shm";
    std::error_code error;
    const std::filesystem::path base = std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    std::string pattern = (base / "parlour-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    Folder = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = Folder / Reader->FileName;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Reader->Read(file.string());
    // Each input starts from an empty folder, as a first run with this one file would.
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) std::filesystem::remove_all(entry.path());
    engine::SaveFile::ForgetTroubles();
    return 0;
}
