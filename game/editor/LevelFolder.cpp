/*
 * Loads and saves level files under one assets folder and keeps a sorted list of the levels made
 * by hand. A save passes through the number range, the folder check, the level's own problems and
 * a reading of the present list before it writes, so a refusal at one of these leaves both files
 * alone. The level file is written first and the list second. The object holds just two paths, so
 * each call looks at the disk afresh.
 */
#include "game/editor/LevelFolder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/JsonText.h"
#include "game/cards/LevelFile.h"

namespace LevelEditors::SavingSystem {

namespace {

namespace fs = std::filesystem;

constexpr const char* LevelsFolder = "SavedLevels";

// Where packages and installers put programs and their data: never the designer's copy.
bool IsInstallPrefix(const fs::path& folder) {
    static const char* const prefixes[] = {"/usr/", "/opt/", "/snap/", "/nix/store/", "/Applications/"};
    // The added slash lets the prefix folder itself match and keeps lookalikes out: "/opt" becomes
    // "/opt/" and matches, while "/optional" becomes "/optional/" and does not.
    const std::string path = folder.string() + "/";
    return std::any_of(std::begin(prefixes), std::end(prefixes), [&](const char* prefix) { return path.rfind(prefix, 0) == 0; });
}

}  // namespace

std::string LevelFolder::LevelPath(int levelIndex) const {
    return _assetsDir + "/" + LevelsFolder + "/Level" + std::to_string(levelIndex) + ".json";
}

std::string LevelFolder::HandMadeLevelsPath() const { return _assetsDir + "/" + LevelsFolder + "/" + HandMadeLevelsFile; }

std::optional<LevelData> LevelFolder::Load(int levelIndex, std::vector<std::string>& reasons) const {
    const std::string path = LevelPath(levelIndex);
    const engine::AtomicFile::Contents file = engine::AtomicFile::Read(path, LevelData::MaxFileSize);
    if (file.Status == engine::AtomicFile::ReadStatus::Missing) {
        reasons.push_back(path + " is missing");
        return std::nullopt;
    }
    if (file.Status != engine::AtomicFile::ReadStatus::Read) {
        reasons.push_back(path + " cannot be read: " + file.Reason);
        return std::nullopt;
    }
    std::string why;
    // Parse is given `reasons` too, so the list can have entries even when a level comes back;
    // callers must test the returned level, not whether the list is empty.
    std::optional<LevelData> level = LevelData::Parse(file.Text, path, why, &reasons);
    if (!level) reasons.push_back(path + " is no level: " + why);
    return level;
}

std::optional<std::string> LevelFolder::WhyNotWritable() const {
    std::error_code error;
    // Resolving links and ".." first lets the prefix test see where the folder really lies, so a
    // link into /usr/ counts as installed.
    const fs::path folder = fs::weakly_canonical(_assetsDir, error);
    const fs::path levels = folder / LevelsFolder;
    // `error` is tested before is_directory, which reuses the same variable and would overwrite a
    // failure to resolve the path.
    if (error || !fs::is_directory(levels, error)) return _assetsDir + " is no assets folder (it has no " + LevelsFolder + ")";
    // fs::equivalent asks whether both paths lead to the same folder on disk, so a different
    // spelling of the installed path is still recognised.
    if (IsInstallPrefix(folder) || (!_installedCopy.empty() && fs::equivalent(folder, _installedCopy, error)))
        return folder.string() + " is an installed copy of the game; open the level from the game's source assets";
    if (access(levels.c_str(), W_OK) != 0) return levels.string() + " is not writable";
    return std::nullopt;
}

std::optional<std::vector<int>> LevelFolder::HandMadeLevels(std::string& why) const {
    const engine::AtomicFile::Contents file = engine::AtomicFile::Read(HandMadeLevelsPath());
    // A missing list counts as an empty one, which lets the first save create it; other read
    // failures stop the caller.
    if (file.Status == engine::AtomicFile::ReadStatus::Missing) return std::vector<int>{};
    if (file.Status != engine::AtomicFile::ReadStatus::Read) {
        why = HandMadeLevelsPath() + " cannot be read: " + file.Reason;
        return std::nullopt;
    }
    std::optional<nlohmann::ordered_json> list = engine::JsonText::Parse(file.Text, why);
    if (!list || !list->is_array()) {
        why = HandMadeLevelsPath() + " is not a list of level numbers" + (why.empty() ? "" : ": " + why);
        return std::nullopt;
    }
    std::vector<int> levels;
    for (const auto& entry : *list) {
        // One bad entry rejects the whole list: [3, "7"] gives nothing, not [3]. Save writes back
        // what it gets from here, so a skipped entry would be lost from the file.
        if (!entry.is_number_integer()) {
            why = HandMadeLevelsPath() + " holds " + entry.dump() + ", which is no level number";
            return std::nullopt;
        }
        levels.push_back(entry.get<int>());
    }
    return levels;
}

bool LevelFolder::Save(const LevelData& level, int levelIndex, std::string& why) const {
    if (levelIndex < FirstLevel || levelIndex > LastLevel) {
        why = "Level " + std::to_string(levelIndex) + " is not one of the level files " + std::to_string(FirstLevel) +
              " to " + std::to_string(LastLevel);
        return false;
    }
    if (std::optional<std::string> refusal = WhyNotWritable()) {
        why = *refusal;
        return false;
    }
    // Checked before writing, so a level with problems does not replace a good file; just the
    // first problem is reported.
    if (std::vector<std::string> problems = level.Problems(); !problems.empty()) {
        why = "The game would not read the level as it stands: " + problems.front();
        return false;
    }
    // A damaged list is the designer's to mend; it is never written over.
    std::optional<std::vector<int>> handMade = HandMadeLevels(why);
    if (!handMade) return false;
    // The number goes into a copy, so the file's content agrees with its name and the caller's
    // level keeps its own index.
    LevelData written = level;
    written.LevelIndex = levelIndex;
    if (!LevelFile::Save(LevelPath(levelIndex), written)) {
        why = LevelPath(levelIndex) + " could not be written (see the log)";
        return false;
    }
    // A level already listed needs no second entry, so saving it again leaves the list file alone.
    if (std::find(handMade->begin(), handMade->end(), levelIndex) != handMade->end()) return true;
    handMade->push_back(levelIndex);
    // Sorting keeps the file in level order: saving level 5 into [3, 9] writes [3, 5, 9].
    std::sort(handMade->begin(), handMade->end());
    if (!engine::AtomicFile::WriteAtomically(HandMadeLevelsPath(), nlohmann::ordered_json(*handMade).dump(2) + "\n")) {
        // False here does not mean that nothing was written: the level file is already in place,
        // and saving again retries the list while the number is not in it.
        why = "The level is saved, but " + HandMadeLevelsPath() + " could not be written (see the log)";
        return false;
    }
    return true;
}

}  // namespace LevelEditors::SavingSystem
