/*
 * Reads and writes level files for code outside a running level, refusing whatever would not
 * survive a round trip. Read hands the file's text to Parse, and Save asks the level for its
 * problems before Write's text goes to disk, so both directions apply the rules of LevelData.
 */
#include "game/cards/LevelFile.h"

#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace LevelEditors::SavingSystem {

std::optional<LevelData> LevelFile::Parse(const std::string& text, const std::string& name) {
    std::string why;
    std::vector<std::string> changed;
    std::optional<LevelData> level = LevelData::Parse(text, name, why, &changed);
    if (!level) {
        engine::Log::Error("Level file " + name + ": " + why);
        return std::nullopt;
    }
    // Stricter than the game's own load: a text with 201 cards parses with one left out and noted
    // in `changed`, and is refused here.
    if (!changed.empty()) return std::nullopt;
    return level;
}

std::optional<LevelData> LevelFile::Read(const std::string& path) {
    const engine::AtomicFile::Contents file = engine::AtomicFile::Read(path, LevelData::MaxFileSize);
    switch (file.Status) {
        case engine::AtomicFile::ReadStatus::Read:
            return Parse(file.Text, path);
        case engine::AtomicFile::ReadStatus::Missing:
            engine::Log::Error("Level file " + path + " is missing");
            return std::nullopt;
        case engine::AtomicFile::ReadStatus::TooLarge:
        case engine::AtomicFile::ReadStatus::Unreadable:
            engine::Log::Error("Level file " + path + " cannot be read: " + file.Reason);
            return std::nullopt;
    }
    return std::nullopt;
}

std::string LevelFile::Write(const LevelData& level) { return level.ToJson().dump(2) + "\n"; }

bool LevelFile::Save(const std::string& path, const LevelData& level) {
    const std::vector<std::string> problems = level.Problems();
    // Only the first problem is logged, and a file already at this path stays untouched.
    if (!problems.empty()) {
        engine::Log::Error("Level file " + path + " is not written: " + problems.front());
        return false;
    }
    return engine::AtomicFile::WriteAtomically(path, Write(level));
}

}  // namespace LevelEditors::SavingSystem
