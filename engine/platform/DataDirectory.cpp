/*
 * Keeps one process-wide folder path, set by Override or, failing that, worked out from SDL on the
 * first call to Path and then remembered.
 */
#include "engine/platform/DataDirectory.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {

namespace {
std::string& Chosen() {
    static std::string path;
    return path;
}

std::string WithoutTrailingSlash(std::string path) {
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    return path;
}

// The user's preference folder, or the working folder when the platform has none.
std::string PreferenceFolder() {
    char* pref = SDL_GetPrefPath("MergeParlour", "MergeParlour");
    if (!pref) {
        Log::Error(std::string("There is no user data folder (") + SDL_GetError() + "); using the working folder");
        return ".";
    }
    std::string path = WithoutTrailingSlash(pref);
    SDL_free(pref);
    return path;
}
}  // namespace

// An empty path means the working folder. The folder is chosen even when it could not be created;
// that failure is only logged.
void DataDirectory::Override(const std::string& path) {
    std::string folder = WithoutTrailingSlash(path.empty() ? std::string(".") : path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Could not create the data folder " + folder + ": " + error.message());
    Chosen() = folder;
}

// The reference is to the shared string itself, so a later Override changes what its holder sees.
const std::string& DataDirectory::Path() {
    std::string& path = Chosen();
    if (path.empty()) path = PreferenceFolder();
    return path;
}

}  // namespace engine
