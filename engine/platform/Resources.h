#pragma once
#include <optional>
#include <string>

namespace engine {

// Texts shipped with the game, by path without extension ("SavedLevels/Level7" reads
// <assets>/SavedLevels/Level7.json, or .txt).
class Resources {
public:
    static void SetRoot(const std::string& assetsDirectory);
    static const std::string& Root();
    // The text, or nothing (with a log line naming the path) when there is none.
    static std::optional<std::string> LoadText(const std::string& path);
};

}  // namespace engine
