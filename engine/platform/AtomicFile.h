#pragma once
#include <optional>
#include <string>

namespace engine {

// Whole-file reads and crash-safe writes for the game's save files: a write either replaces
// the file completely or leaves the previous one as it was.
class AtomicFile {
public:
    // Writes into a temporary file beside the target, flushes it to disk, renames it over the
    // target and flushes the folder. On failure the previous file is intact, no temporary file
    // is left, the reason is logged and the answer is false.
    static bool WriteAtomically(const std::string& path, const std::string& text);
    // The file's contents; nothing when it is missing (silently) or unreadable (logged).
    static std::optional<std::string> ReadWhole(const std::string& path);
    // Renames the file, replacing whatever is at newPath (to keep a damaged save for a look).
    static bool MoveAside(const std::string& path, const std::string& newPath);
};

}  // namespace engine
