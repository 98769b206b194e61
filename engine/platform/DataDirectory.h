#pragma once
#include <string>

namespace engine {

// The per-user folder where the game keeps its files, without a trailing slash.
class DataDirectory {
public:
    // Uses this folder (created when missing) instead of the user's preference folder.
    static void Override(const std::string& path);
    static const std::string& Path();
};

}  // namespace engine
