/*
 * Turns a packaged path without extension into a file under one root folder and reads its text.
 * LoadText checks the path first, then the root, then tries the extensions in order. The root is a
 * single static string, so SetRoot has to run before the first load. Each failed load logs a line
 * and answers nothing.
 */
#include "engine/platform/Resources.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
std::string& RootFolder() {
    static std::string root;
    return root;
}

// A packaged path names something inside the root: relative, and never stepping out with "..".
bool StaysInsideRoot(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) return false;
    if (path.front() == '/' || path.front() == '\\' || path.find(':') != std::string::npos) return false;
    size_t start = 0;
    // The path is compared part by part, cut at either kind of slash: "a/../b" gives "a", ".." and
    // "b" and is refused at the second, while "a..b" is one part and passes.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
}  // namespace

void Resources::SetRoot(const std::string& assetsDirectory) {
    // LoadText adds its own slash after the root, so trailing ones are dropped; a lone "/" stays.
    std::string root = assetsDirectory;
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    RootFolder() = root;
}

const std::string& Resources::Root() { return RootFolder(); }

std::optional<std::string> Resources::LoadText(const std::string& path, std::size_t maxSize) {
    if (!StaysInsideRoot(path)) {
        Log::Error("Refused to load the packaged text \"" + path + "\": the path leaves the assets folder");
        return std::nullopt;
    }
    if (RootFolder().empty()) {
        Log::Error("Could not load the packaged text \"" + path + "\": no assets folder is set");
        return std::nullopt;
    }
    for (const char* extension : {".json", ".txt"}) {
        std::string file = RootFolder() + "/" + path + extension;
        AtomicFile::Contents contents = AtomicFile::Read(file, maxSize);
        // Only a missing .json lets the .txt be tried; a .json that is there but refused ends the
        // load.
        if (contents.Status == AtomicFile::ReadStatus::Missing) continue;
        if (contents.Status == AtomicFile::ReadStatus::Read) return std::move(contents.Text);
        Log::Error("Refused the packaged text " + file + ": " + contents.Reason);
        return std::nullopt;
    }
    Log::Error("There is no packaged text \"" + path + "\" in " + RootFolder());
    return std::nullopt;
}

}  // namespace engine
