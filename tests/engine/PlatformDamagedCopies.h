/*
 * Reads back the copies set aside from a damaged save file, so that tests can compare their
 * contents without knowing the full file names.
 */
#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/SaveFile.h"

// The texts of every damaged copy kept beside a save file, sorted.
inline std::vector<std::string> DamagedCopiesOf(const std::string& path) {
    namespace fs = std::filesystem;
    const std::string prefix = fs::path(path).filename().string() + engine::SaveFile::DamagedMarker;
    std::vector<std::string> texts;
    for (const auto& entry : fs::directory_iterator(fs::path(path).parent_path())) {
        // A match at position 0 means the name starts with the prefix.
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts.push_back(text.str());
    }
    // Directory iteration has no specified order, so sorting makes the result comparable.
    std::sort(texts.begin(), texts.end());
    return texts;
}
