#pragma once
#include <functional>
#include <string>
#include <vector>

namespace Core::SavingSystems {

// Every file the game keeps in the data folder, each with the reader that takes it back at
// start. The fuzz targets and the crash-safety check walk this list, so a new save file only
// needs its row here.
struct SaveFileReader {
    std::string Name;      // in the data folder, and the name of its fuzz target
    std::string FileName;  // as the game names it
    // Reads the file at this path as the game does at start: a damaged one is set aside, a
    // good one is taken in (into the global state its owner keeps, where there is one).
    std::function<void(const std::string& path)> Read;
};

class SaveFileReaders {
public:
    static const std::vector<SaveFileReader>& All();
    // The row of this name; null when there is none.
    static const SaveFileReader* Find(const std::string& name);
};

}  // namespace Core::SavingSystems
