#pragma once
#include <optional>
#include <string>

#include "game/cards/LevelData.h"

namespace LevelEditors::SavingSystem {

// The one reader and writer of level files outside a running level: the level tools and the
// level editor go through it, so every file is written the same way. Reading is strict: a file
// that the game would read only in part (a card left out, a counter brought within range) is
// refused, with the game's log lines saying why.
class LevelFile {
public:
    static std::optional<LevelData> Parse(const std::string& text, const std::string& name);
    static std::optional<LevelData> Read(const std::string& path);
    // Pretty-printed with two spaces, members in the record's order, a newline at the end.
    static std::string Write(const LevelData& level);
    // Replaces the file atomically. Refuses (logged) a level the game would not read back as it
    // stands, so a written file never loses a card.
    static bool Save(const std::string& path, const LevelData& level);
};

}  // namespace LevelEditors::SavingSystem
