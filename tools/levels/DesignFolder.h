#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace LevelTools {

// A fresh folder that shows the assets as they are but for a SavedLevels of its own, where a
// design or the levels designed so far are laid to be played; it goes when it does.
class DesignFolder {
public:
    explicit DesignFolder(const std::string& assets) {
        std::string pattern = (std::filesystem::temp_directory_path() / "parlour-design-XXXXXX").string();
        if (!mkdtemp(pattern.data())) return;
        _path = pattern;
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(assets, error))
            if (entry.path().filename() != "SavedLevels")
                std::filesystem::create_symlink(std::filesystem::absolute(entry.path()), _path / entry.path().filename(), error);
        std::filesystem::create_directories(SavedLevels(), error);
    }
    ~DesignFolder() {
        std::error_code error;
        if (!_path.empty()) std::filesystem::remove_all(_path, error);  // links go, never what they point to
    }
    DesignFolder(const DesignFolder&) = delete;
    DesignFolder& operator=(const DesignFolder&) = delete;

    // Empty when no folder could be made.
    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path SavedLevels() const { return _path / "SavedLevels"; }
    std::filesystem::path LevelPath(int number) const { return SavedLevels() / ("Level" + std::to_string(number) + ".json"); }

private:
    std::filesystem::path _path;
};

}  // namespace LevelTools
