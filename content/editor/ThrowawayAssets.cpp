#include "content/editor/ThrowawayAssets.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/platform/Log.h"
#include "game/cards/LevelFile.h"
#include "game/editor/LevelFolder.h"

namespace content {

namespace fs = std::filesystem;

bool ThrowawayAssets::Make(const std::string& assetsDir, int levelIndex, const LevelEditors::SavingSystem::LevelData& level) {
    Remove();
    std::string pattern = (fs::temp_directory_path() / "parlour-tryout-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        engine::Log::Error("No temporary folder for a tried level");
        return false;
    }
    // Set once mkdtemp has filled in the X's, so an empty _root means there is nothing to remove.
    _root = pattern;
    _assets = _root + "/assets";
    _data = _root + "/data";
    std::error_code error;
    fs::create_directories(fs::path(_assets) / "SavedLevels", error);
    fs::create_directories(_data, error);
    // The game's own files by link, so nothing is copied; the edited level is written for real.
    const LevelEditors::SavingSystem::LevelFolder source(assetsDir), tryout(_assets);
    // The edited level gets no link, since saving through one could overwrite the real level file.
    const std::string edited = fs::path(tryout.LevelPath(levelIndex)).filename().string();
    // Targets are absolute because a relative one would be resolved from the link's own folder.
    for (const fs::directory_entry& entry : fs::directory_iterator(assetsDir, error))
        if (entry.path().filename() != "SavedLevels")
            fs::create_symlink(fs::absolute(entry.path()), fs::path(_assets) / entry.path().filename(), error);
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(assetsDir) / "SavedLevels", error))
        if (entry.path().filename() != edited)
            fs::create_symlink(fs::absolute(entry.path()), fs::path(_assets) / "SavedLevels" / entry.path().filename(), error);
    LevelEditors::SavingSystem::LevelData written = level;
    written.LevelIndex = levelIndex;
    if (!LevelEditors::SavingSystem::LevelFile::Save(tryout.LevelPath(levelIndex), written)) {
        Remove();
        return false;
    }
    return true;
}

ThrowawayAssets::~ThrowawayAssets() { Remove(); }

void ThrowawayAssets::Remove() {
    if (_root.empty()) return;
    std::error_code error;
    fs::remove_all(_root, error);  // links go, never what they point to
    _root.clear();
    _assets.clear();
    _data.clear();
}

}  // namespace content
