#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class PlatformTempFolder {
public:
    PlatformTempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "parlour-test-XXXXXX").string();
        _path = mkdtemp(pattern.data());
    }
    ~PlatformTempFolder() {
        std::error_code error;
        std::filesystem::permissions(_path, std::filesystem::perms::owner_all, error);
        std::filesystem::remove_all(_path, error);
    }
    PlatformTempFolder(const PlatformTempFolder&) = delete;
    PlatformTempFolder& operator=(const PlatformTempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

private:
    std::string _path;
};
