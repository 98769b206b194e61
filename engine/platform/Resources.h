#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "engine/platform/AtomicFile.h"

namespace engine {

// Texts shipped with the game, by path without extension ("SavedLevels/Level7" reads
// <assets>/SavedLevels/Level7.json, or .txt).
class Resources {
public:
    static void SetRoot(const std::string& assetsDirectory);
    static const std::string& Root();
    // The text, or nothing (with a log line naming the path) when there is none or it is not a
    // regular file of at most maxSize bytes.
    static std::optional<std::string> LoadText(const std::string& path, std::size_t maxSize = AtomicFile::MaxFileSize);
};

}  // namespace engine
