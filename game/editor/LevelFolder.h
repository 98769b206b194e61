#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/cards/LevelData.h"

namespace LevelEditors::SavingSystem {

// The assets folder the editor opened a level from, and the one place it saves levels: the
// level files in SavedLevels/ and the list of levels made by hand, which the level generator
// copies through instead of designing them afresh.
class LevelFolder {
public:
    static constexpr const char* HandMadeLevelsFile = "HandMadeLevels.json";
    static constexpr int FirstLevel = 1;
    static constexpr int LastLevel = 55;

    // `installedCopy` names where the game's assets were installed, if anywhere.
    explicit LevelFolder(std::string assetsDir, std::string installedCopy = {})
        : _assetsDir(std::move(assetsDir)), _installedCopy(std::move(installedCopy)) {}

    std::string LevelPath(int levelIndex) const;
    std::string HandMadeLevelsPath() const;
    // Reads the level the way the game does. Nothing when the file does not load, with every
    // reason in `reasons`; a level the game reads only in part comes with what it leaves out.
    std::optional<LevelData> Load(int levelIndex, std::vector<std::string>& reasons) const;
    // Why a level cannot be saved into this folder (not a level folder, an installed copy, not
    // writable), or nothing when it can.
    std::optional<std::string> WhyNotWritable() const;
    // Writes the level as LevelN.json (through the one level file writer) and marks it as made by
    // hand. False with the reason when it did not; a refused level leaves the folder untouched.
    bool Save(const LevelData& level, int levelIndex, std::string& why) const;
    // The levels marked as made by hand; nothing (with the reason) when the list is damaged.
    std::optional<std::vector<int>> HandMadeLevels(std::string& why) const;

private:
    std::string _assetsDir;
    std::string _installedCopy;
};

}  // namespace LevelEditors::SavingSystem
